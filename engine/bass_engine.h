// The BASS engine: our one implementation of the audio engine interface, on our own audio layer
// (platform/bass). Each slot's implementation bears the slot's verb with the prefix BASSAPI_.
// The engine registers itself as engine 1 at program start; its load procedure fills the slots
// and starts the audio library; FreeAudioAPI releases everything again.
#pragma once

#include "engine/audio_engine_interface.h"

#include <QString>
#include <cstdint>

namespace morvex {

// ---- registration, start and release
// Registers the engine as entry 1 and sets the plug-in scan slot (runs once at program start).
void RegisterBassEngine();
inline uint32_t BASSAPI_VersionNumber = 0;
inline QString BASSAPI_VersionText;
// "2.4.10.0": the four bytes of a version number, most significant first.
QString VersionNumberText(uint32_t Version);

bool BASSAPI_LoadAudioAPI();
bool BASSAPI_InitAudio();
void BASSAPI_ScanPlugins();
void BASSAPI_FreeAudioAPI();
bool BASSAPI_IsVideoFile(const QString& FileName);
void BASSAPI_NoOperation();
void TestFloatSupport();
void DecideTempoStream(const QString& FileName);
bool CanUseTempoStream(const QString& FileName);

// ---- opening, playback and channel attributes
bool BASSAPI_OpenFile();
void BASSAPI_Play();
void BASSAPI_Pause();
void BASSAPI_Resume();
void BASSAPI_Stop();
void BASSAPI_CloseFile();
void BASSAPI_SetVolume();
void BASSAPI_SetBalance();
void BASSAPI_SetPitch();
void BASSAPI_SetTempo();
void BASSAPI_SetSampleRate();
int32_t BASSAPI_GetFileLength(const QString& FileName);

uint32_t GetStreamFlags(uint32_t BaseFlags);
uint32_t GetMusicFlags();
// Info gets the channel's format; False (Info unchanged) when the library has none.
bool GetChannelsInfo(uint32_t Channel, MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord& Info);
// The channel's length in whole seconds (halves to even); 0 when the library has none.
int64_t ChannelSeconds(uint32_t Channel);
// The drive of the layer's drive list whose path is DrivePath (a registered disc image counts);
// -1 when none.
int32_t CDDriveIndexOfPath(const QString& DrivePath);
// Drive index in the layer's drive list (-1 when no drive has the path's folder) and 0-based track.
void ParseCDTrackFileName(const QString& Path, int32_t& Drive, int32_t& Track);

// ---- position, song end, analysis data and reports
// True when the item has a start mark that playback begins at.
bool StartMarkApplies();
// Moves the channel and the fade ramp to the given second.
void SeekChannel(uint32_t Channel, int64_t Seconds);
void BASSAPI_SetPosition();
void BASSAPI_GetPosition();
void BASSAPI_CheckPlaybackEnd();
void BASSAPI_GetFFT();
void BASSAPI_GetFFTStereo();
void BASSAPI_GetWaveformStereo();
void BASSAPI_GetWaveformMono();
void BASSAPI_GetLevel();
void BASSAPI_GetCPUUsage();
void BASSAPI_SetBufferLength();
void BASSAPI_SetMODPanSeparation();
void BASSAPI_GetCDDiscID();
bool BASSAPI_GetCDTrackList();
void BASSAPI_GetDeviceReport();
void BASSAPI_GetCDDriveReport();

} // namespace morvex
