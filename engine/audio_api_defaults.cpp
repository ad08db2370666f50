// The interface's initial values; see audio_api_defaults.h.
#include "engine/audio_api_defaults.h"

#include "engine/audio_engine_interface.h"
#include "engine/engine_registry.h"
#include "engine/supported_file_types.h"

#include <utility>

namespace morvex {

namespace {

// The value type behind a variable of the table: atomics and shared values hold a plain value.
template <class T>
struct AudioAPIValue {
    using type = T;
    static void Reset(T& variable, T value) { variable = std::move(value); }
};
template <class T>
struct AudioAPIValue<std::atomic<T>> {
    using type = T;
    static void Reset(std::atomic<T>& variable, T value) { variable.store(value); }
};
template <class T>
struct AudioAPIValue<SharedValue<T>> {
    using type = T;
    static void Reset(SharedValue<T>& variable, T value) { variable.Store(std::move(value)); }
};

} // namespace

void SetAudioAPIDefaults()
{
    ResetAudioAPISlots();
    ClearAudioAPIRegistry();
    ClearSupportedFileTypes();

#define MORVEX_AUDIOVIDEO_API_RESET_VARIABLE(storage, Type, name, ...) \
    AudioAPIValue<Type>::Reset(MORVEX_AUDIOVIDEO_API_##name, typename AudioAPIValue<Type>::type{__VA_ARGS__});
    MORVEX_AUDIOVIDEO_API_VARIABLES(MORVEX_AUDIOVIDEO_API_RESET_VARIABLE)
#undef MORVEX_AUDIOVIDEO_API_RESET_VARIABLE
}

} // namespace morvex
