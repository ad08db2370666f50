// The tempo module (modules/tempo_module.h), loaded with the first tempo stream instead of
// SoundTouch with the program (see platform/program_module.h): SoundTouch and the OpenMP
// runtime it brings cost every start a millisecond or two of loading and relocation, while a
// start that plays nothing makes no tempo stream. Tempo streams call the module through the
// table below.
#pragma once

#include "platform/bass/modules/tempo_module.h"
#include "platform/lazy_library.h"

namespace morvex::bass {

// The lists hold several names a line, which the formatter would stair-step.
// clang-format off
#define MORVEX_TEMPO_FUNCTIONS(F)                                                                   \
    F(morvex4_tempo_create) F(morvex4_tempo_destroy) F(morvex4_tempo_set) F(morvex4_tempo_put)      \
    F(morvex4_tempo_receive) F(morvex4_tempo_flush) F(morvex4_tempo_clear) F(morvex4_tempo_ready)
// clang-format on

struct TempoFunctions {
    MORVEX_TEMPO_FUNCTIONS(MORVEX_LIBRARY_FUNCTION)
};

// Loads the module on the first call (from any thread; later calls only look). False when it or
// one of its functions is missing: then no tempo stream can be made.
inline bool LoadTempo()
{
    return LazyLibrary<TempoFunctions>::Load();
}
// The table; only after LoadTempo returned true (every tempo stream comes after it).
inline const TempoFunctions& Tempo()
{
    return LazyLibrary<TempoFunctions>::Functions();
}

} // namespace morvex::bass
