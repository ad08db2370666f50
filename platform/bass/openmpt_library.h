// libopenmpt, loaded when the first tracker module is opened instead of with the program (see
// platform/system_library.h): with the MP3 and Vorbis decoders it brings along it cost every
// start a few milliseconds of loading and relocation, while most starts play no module. The
// module source calls libopenmpt through the table below, filled once on the first module.
#pragma once

#include "platform/lazy_library.h"

#include <libopenmpt/libopenmpt.h>

namespace morvex::bass {

// The lists hold several names a line, which the formatter would stair-step.
// clang-format off
#define MORVEX_OPENMPT_FUNCTIONS(F)                                                                 \
    F(openmpt_free_string) F(openmpt_log_func_silent) F(openmpt_error_func_ignore)                  \
    F(openmpt_module_create_from_memory2) F(openmpt_module_destroy) F(openmpt_module_ctl_set_text)  \
    F(openmpt_module_get_duration_seconds) F(openmpt_module_get_metadata)                           \
    F(openmpt_module_get_num_instruments) F(openmpt_module_get_instrument_name)                     \
    F(openmpt_module_get_num_samples) F(openmpt_module_get_sample_name)                             \
    F(openmpt_module_get_num_orders) F(openmpt_module_read_interleaved_float_stereo)                \
    F(openmpt_module_set_position_seconds) F(openmpt_module_set_render_param)                       \
    F(openmpt_module_set_repeat_count)
// clang-format on

struct OpenmptFunctions {
    MORVEX_OPENMPT_FUNCTIONS(MORVEX_LIBRARY_FUNCTION)
};

// Loads the library on the first call (from any thread; later calls only look). False when it
// or one of the functions is missing: then no module can be opened.
inline bool LoadOpenmpt()
{
    return LazyLibrary<OpenmptFunctions>::Load();
}
// The table; only after LoadOpenmpt returned true (every module object comes after it).
inline const OpenmptFunctions& Mpt()
{
    return LazyLibrary<OpenmptFunctions>::Functions();
}

} // namespace morvex::bass
