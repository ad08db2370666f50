// Initial values of the audio engine interface and its slot defaults; see audio_engine_interface.h.
#include "engine/audio_engine_interface.h"

namespace morvex {

void AudioAPIEmptyProcedure() {}

void ResetAudioAPISlots()
{
// Every slot in the table, reserved ones included, first gets the no-op of its own type; the
// reserved slots are then pointed at the shared empty procedure instead.
#define MORVEX_AUDIOVIDEO_API_RESET_SLOT(number, name, type, reserved) \
    MORVEX_AUDIOVIDEO_API_##name = &AudioAPINoOp<type>::call;
    MORVEX_AUDIOVIDEO_API_SLOTS(MORVEX_AUDIOVIDEO_API_RESET_SLOT)
#undef MORVEX_AUDIOVIDEO_API_RESET_SLOT
    MORVEX_AUDIOVIDEO_API_Reserved1 = &AudioAPIEmptyProcedure;
    MORVEX_AUDIOVIDEO_API_Reserved2 = &AudioAPIEmptyProcedure;
    MORVEX_AUDIOVIDEO_API_Reserved3 = &AudioAPIEmptyProcedure;
    MORVEX_AUDIOVIDEO_API_Reserved4 = &AudioAPIEmptyProcedure;
    MORVEX_AUDIOVIDEO_API_Reserved5 = &AudioAPIEmptyProcedure;
    MORVEX_AUDIOVIDEO_API_Reserved6 = &AudioAPIEmptyProcedure;
    MORVEX_AUDIOVIDEO_API_Reserved7 = &AudioAPIEmptyProcedure;
}

// Division truncates toward zero, so 3725 gives 1 h, 125 left, 2 min, 5 s, and -3725 gives -1, -2,
// -5 with every part negative.
void SecondsToHMS(int32_t& Hours, int32_t& Minutes, int32_t& Seconds, int64_t TotalSeconds)
{
    Hours = static_cast<int32_t>(TotalSeconds / 3600);
    const int64_t rest = TotalSeconds % 3600;
    Minutes = static_cast<int32_t>(rest / 60);
    Seconds = static_cast<int32_t>(rest % 60);
}

} // namespace morvex
