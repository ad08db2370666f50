// Functions of the layer that are not built yet: internet streams, CD drives, recording and
// encoders. Each fails with the error a machine without that facility would give, so the
// engine already compiles, links and takes its failure paths. Each function moves out of
// this file into its own file when it is built.
#include "platform/bass/bass.h"
#include "platform/bass/errors.h"

using morvex::bass::Fail;
using morvex::bass::FailWith;
using morvex::bass::kFailed32;

bool BASS_CD_GetInfo(uint32_t, BASS_CD_INFO*)
{
    return Fail(BASS_ERROR_DEVICE);
}

bool BASS_CD_IsReady(uint32_t)
{
    return Fail(BASS_ERROR_DEVICE);
}

uint32_t BASS_CD_GetTracks(uint32_t)
{
    return FailWith(BASS_ERROR_DEVICE, kFailed32);
}

uint32_t BASS_CD_GetTrackLength(uint32_t, uint32_t)
{
    return FailWith(BASS_ERROR_DEVICE, kFailed32);
}

HSTREAM BASS_CD_StreamCreate(uint32_t, uint32_t, uint32_t)
{
    return FailWith<HSTREAM>(BASS_ERROR_DEVICE, 0);
}

const char* BASS_CD_GetID(uint32_t, uint32_t)
{
    return FailWith<const char*>(BASS_ERROR_DEVICE, nullptr);
}

bool BASS_CD_Analog_Play(uint32_t, uint32_t, uint32_t)
{
    return Fail(BASS_ERROR_DEVICE);
}

bool BASS_CD_Analog_Stop(uint32_t)
{
    return Fail(BASS_ERROR_DEVICE);
}

uint32_t BASS_CD_Analog_IsActive(uint32_t)
{
    return FailWith<uint32_t>(BASS_ERROR_DEVICE, BASS_ACTIVE_STOPPED);
}

uint32_t BASS_CD_Analog_GetPosition(uint32_t)
{
    return FailWith(BASS_ERROR_DEVICE, kFailed32);
}

bool BASS_RecordInit(int)
{
    return Fail(BASS_ERROR_DEVICE);
}

bool BASS_RecordFree(void)
{
    return Fail(BASS_ERROR_INIT);
}

const char* BASS_RecordGetInputName(int)
{
    return FailWith<const char*>(BASS_ERROR_INIT, nullptr);
}

uint32_t BASS_RecordGetInput(int, float*)
{
    return FailWith(BASS_ERROR_INIT, kFailed32);
}

bool BASS_RecordSetInput(int, uint32_t, float)
{
    return Fail(BASS_ERROR_INIT);
}

HRECORD BASS_RecordStart(uint32_t, uint32_t, uint32_t, RECORDPROC*, void*)
{
    return FailWith<HRECORD>(BASS_ERROR_INIT, 0);
}

HENCODE BASS_Encode_Start(HCHANNEL, const char*, uint32_t, ENCODEPROC*, void*)
{
    return FailWith<HENCODE>(BASS_ERROR_CREATE, 0);
}

uint32_t BASS_Encode_IsActive(uint32_t)
{
    return FailWith<uint32_t>(BASS_ERROR_HANDLE, BASS_ENCODE_STOPPED);
}

bool BASS_Encode_Stop(uint32_t)
{
    return Fail(BASS_ERROR_HANDLE);
}
