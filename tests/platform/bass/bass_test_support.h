// Shared set-up of the audio layer's tests: a temporary program folder, the null device on
// the manual clock, and helpers to play and capture.
#pragma once

#include "audio_fixtures.h"
#include "platform/bass/bass.h"
#include "platform/bass/null_device_clock.h"
#include "tests/support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvex::test {

class NullDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bass::SetNullDeviceManualClock(true);
        ASSERT_TRUE(BASS_Init(0, 44100, 0, nullptr, nullptr)) << BASS_ErrorGetCode();
        BASS_SetConfig(BASS_CONFIG_FLOATDSP, 1);
    }
    void TearDown() override
    {
        BASS_Free();
        BASS_PluginFree(0);
        bass::SetNullDeviceManualClock(false);
    }
    std::string path(const std::string& name) const { return m_folder.file(QString::fromStdString(name)).toStdString(); }

    // Plays `frames` output frames and returns them (stereo floats).
    std::vector<float> advance(uint32_t frames)
    {
        std::vector<float> out(size_t(frames) * 2);
        EXPECT_TRUE(bass::AdvanceNullDeviceClock(frames, out.data()));
        return out;
    }

    TempProgramFolder m_folder;
};

} // namespace morvex::test
