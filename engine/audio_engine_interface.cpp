// Initial values of the audio engine interface and its slot defaults; see audio_engine_interface.h.
#include "engine/audio_engine_interface.h"

#include "engine/engine_registry.h"
#include "engine/supported_file_types.h"

#include <utility>

namespace morvex {

void AudioAPIEmptyProcedure() {}

void ResetAudioAPISlots()
{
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

namespace {

// The value type behind a variable of the table: atomics and shared values hold a plain value.
template <class T>
struct AudioAPIValue {
    using type = T;
    static void reset(T& variable, T value) { variable = std::move(value); }
};
template <class T>
struct AudioAPIValue<std::atomic<T>> {
    using type = T;
    static void reset(std::atomic<T>& variable, T value) { variable.store(value); }
};
template <class T>
struct AudioAPIValue<SharedValue<T>> {
    using type = T;
    static void reset(SharedValue<T>& variable, T value) { variable.store(std::move(value)); }
};

} // namespace

void SetAudioAPIDefaults()
{
    ResetAudioAPISlots();
    ClearAudioAPIRegistry();
    ClearSupportedFileTypes();

#define MORVEX_AUDIOVIDEO_API_RESET_VARIABLE(storage, Type, name, ...) \
    AudioAPIValue<Type>::reset(MORVEX_AUDIOVIDEO_API_##name, typename AudioAPIValue<Type>::type{__VA_ARGS__});
    MORVEX_AUDIOVIDEO_API_VARIABLES(MORVEX_AUDIOVIDEO_API_RESET_VARIABLE)
#undef MORVEX_AUDIOVIDEO_API_RESET_VARIABLE
}

void SecondsToHMS(int32_t& Hours, int32_t& Minutes, int32_t& Seconds, int64_t TotalSeconds)
{
    Hours = static_cast<int32_t>(TotalSeconds / 3600);
    const int64_t rest = TotalSeconds % 3600;
    Minutes = static_cast<int32_t>(rest / 60);
    Seconds = static_cast<int32_t>(rest % 60);
}

} // namespace morvex
