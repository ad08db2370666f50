// Temporary: functions of the layer that are being built; each fails with a proper error code
// until its own file replaces it.
#include "platform/bass/bass.h"
#include "platform/bass/errors.h"

using namespace morvex::bass;

HMUSIC BASS_MusicLoad(bool, const void*, uint64_t, uint32_t, uint32_t, uint32_t) { return FailWith<HMUSIC>(BASS_ERROR_FILEFORM, 0); }
HSTREAM BASS_FX_TempoCreate(HCHANNEL, uint32_t) { return FailWith<HSTREAM>(BASS_ERROR_HANDLE, 0); }
const char* TAGS_Read(uint32_t, const char*) { return ""; }
