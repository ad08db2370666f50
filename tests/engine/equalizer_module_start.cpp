// The program designs the equalizer's bands once at start, before any engine exists; every
// engine test starts from that state, as the program does.
#include "engine/equalizer_filter.h"

#include <gtest/gtest.h>

namespace {

class EqualizerModuleStart : public testing::Environment {
public:
    void SetUp() override { morvex::InitEqualizerFilters(2, morvex::EQDefaultBandsFrequencies, 44100); }
};

const auto* const g_environment = testing::AddGlobalTestEnvironment(new EqualizerModuleStart);

} // namespace
