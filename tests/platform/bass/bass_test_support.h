// Shared set-up of the audio layer's tests: a temporary program folder, the null device on
// the manual clock, and helpers to play and capture.
#pragma once

#include "audio_fixtures.h"
#include "platform/bass/bass.h"
#include "platform/bass/null_device_clock.h"
#include "tests/support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <string>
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
    std::string Path(const std::string& name) const
    {
        return m_folder.File(QString::fromStdString(name)).toStdString();
    }

    // Plays `frames` output frames and returns them (stereo floats).
    std::vector<float> Advance(uint32_t frames)
    {
        std::vector<float> out(size_t(frames) * 2);
        EXPECT_TRUE(bass::AdvanceNullDeviceClock(frames, out.data()));
        return out;
    }

    TempProgramFolder m_folder;
};

// What a decoding channel of a stereo file gives: its length in bytes, then the first 4096
// frames, then 4096 frames from a second on; enough to tell whether two files play alike.
struct DecodedSample {
    uint64_t length = 0;
    std::vector<float> start, afterSeek;
};

inline DecodedSample DecodeSample(const std::string& file, uint32_t flags)
{
    DecodedSample d;
    const uint32_t h = BASS_StreamCreateFile(false, file.c_str(), 0, 0, BASS_STREAM_DECODE | BASS_SAMPLE_FLOAT | flags);
    EXPECT_NE(h, 0u) << BASS_ErrorGetCode();
    if (!h)
        return d;
    d.length = BASS_ChannelGetLength(h, BASS_POS_BYTE);
    d.start.resize(4096 * 2);
    d.afterSeek.resize(4096 * 2);
    EXPECT_EQ(BASS_ChannelGetData(h, d.start.data(), 4096 * 8), 4096u * 8);
    EXPECT_TRUE(BASS_ChannelSetPosition(h, 44100 * 8, BASS_POS_BYTE));
    EXPECT_EQ(BASS_ChannelGetData(h, d.afterSeek.data(), 4096 * 8), 4096u * 8);
    BASS_StreamFree(h);
    return d;
}

// The title TAGS_Read gives for a file, as the player reads it for its playlist.
inline std::string ReadTitle(const std::string& file)
{
    const uint32_t h = BASS_StreamCreateFile(false, file.c_str(), 0, 0, BASS_STREAM_DECODE);
    const std::string title = h ? TAGS_Read(h, "%TITL") : "(no channel)";
    BASS_StreamFree(h);
    return title;
}

} // namespace morvex::test
