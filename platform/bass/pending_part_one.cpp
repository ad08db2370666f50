// Temporary: functions of the layer that are being built; each fails with a proper error code
// until its own file replaces it.
#include "platform/bass/bass.h"
#include "platform/bass/channel_source.h"
#include "platform/bass/errors.h"
#include "platform/bass/null_device_clock.h"

using namespace morvex::bass;

bool BASS_Init(int, uint32_t, uint32_t, void*, const void*) { return Fail(BASS_ERROR_DRIVER); }
bool BASS_Free(void) { return Fail(BASS_ERROR_INIT); }
bool BASS_Start(void) { return Fail(BASS_ERROR_INIT); }
bool BASS_Pause(void) { return Fail(BASS_ERROR_INIT); }
bool BASS_Stop(void) { return Fail(BASS_ERROR_INIT); }
float BASS_GetCPU(void) { return SucceedWith(0.0f); }
bool BASS_GetInfo(BASS_INFO*) { return Fail(BASS_ERROR_INIT); }
bool BASS_GetDeviceInfo(uint32_t, BASS_DEVICEINFO*) { return Fail(BASS_ERROR_DEVICE); }
HSTREAM BASS_StreamCreateFile(bool, const void*, uint64_t, uint64_t, uint32_t) { return FailWith<HSTREAM>(BASS_ERROR_FILEFORM, 0); }
HSTREAM BASS_StreamCreate(uint32_t, uint32_t, uint32_t, STREAMPROC*, void*) { return FailWith<HSTREAM>(BASS_ERROR_INIT, 0); }
HMUSIC BASS_MusicLoad(bool, const void*, uint64_t, uint32_t, uint32_t, uint32_t) { return FailWith<HMUSIC>(BASS_ERROR_FILEFORM, 0); }
HSTREAM BASS_FX_TempoCreate(HCHANNEL, uint32_t) { return FailWith<HSTREAM>(BASS_ERROR_HANDLE, 0); }
HPLUGIN BASS_PluginLoad(const char*, uint32_t) { return FailWith<HPLUGIN>(BASS_ERROR_FILEFORM, 0); }
const BASS_PLUGININFO* BASS_PluginGetInfo(HPLUGIN) { return FailWith<const BASS_PLUGININFO*>(BASS_ERROR_HANDLE, nullptr); }
bool BASS_PluginFree(HPLUGIN) { return Fail(BASS_ERROR_HANDLE); }
const char* TAGS_Read(uint32_t, const char*) { return ""; }

namespace morvex::bass {
HSTREAM CreateSourceStream(std::unique_ptr<ChannelSource>, uint32_t) { return FailWith<HSTREAM>(BASS_ERROR_INIT, 0); }
void SetNullDeviceManualClock(bool) {}
bool NullDeviceManualClock() { return false; }
bool AdvanceNullDeviceClock(uint32_t, float*) { return false; }
uint64_t NullDevicePlayedFrames() { return 0; }
}
