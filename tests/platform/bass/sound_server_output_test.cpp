// Playing through a sound server (the test's own PulseAudio daemon, sound_server.h): the tone
// reaches the sink at its level; the sink is left much of the period as its latency (what keeps
// the server's wake-ups few) and what is heard lags the mix by the period; the stream leaves
// the server while the output rests and comes back to play; streams still move on and end
// when the server goes away. The output goes there without SDL unless SDL_AUDIODRIVER names
// another driver, and the inputs are listed through the server as SDL lists them (at the start
// on the output's own connection).
#include "audio_fixtures.h"
#include "platform/bass/bass.h"
#include "platform/bass/null_device_clock.h"
#include "platform/bass/output.h"
#include "platform/bass/pulse_connection.h"
#include "platform/bass/record_devices.h"
#include "platform/bass/sdl_audio.h"
#include "sound_server.h"
#include "tests/support/private_x_server.h"
#include "tests/support/temp_program_folder.h"

#include <QProcess>
#include <QRegularExpression>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

namespace morvex::bass {
namespace {

using morvex::test::SoundServer;
using morvex::test::TempProgramFolder;

// What pactl lists ("sinks", "short sink-inputs"); nothing when it cannot.
std::optional<QString> Pactl(const QStringList& what)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), QStringList{QStringLiteral("list")} + what);
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(pactl.readAllStandardOutput());
}

// The null sink's configured latency in ms; -1 when not to be had.
double SinkLatencyMs()
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("configured (\\d+) usec"))
                                          .match(Pactl({QStringLiteral("sinks")}).value_or(QString()));
    return m.hasMatch() ? m.captured(1).toDouble() / 1000 : -1;
}

// How many playback streams the server has; -1 when pactl cannot tell.
int StreamsOnTheServer()
{
    const std::optional<QString> list = Pactl({QStringLiteral("short"), QStringLiteral("sink-inputs")});
    return list ? int(list->count(QLatin1Char('\n'))) : -1;
}

bool WaitStopped(HSTREAM h, std::chrono::seconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (BASS_ChannelIsActive(h) != BASS_ACTIVE_STOPPED && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return BASS_ChannelIsActive(h) == BASS_ACTIVE_STOPPED;
}

bool KeepPeak(HRECORD, const void* buffer, uint32_t length, void* user)
{
    const auto* samples = static_cast<const float*>(buffer);
    auto* peak = static_cast<std::atomic<float>*>(user);
    for (size_t i = 0; i < length / sizeof(float); ++i)
        if (std::abs(samples[i]) > peak->load())
            peak->store(std::abs(samples[i]));
    return true;
}

TEST(SoundServerChoice, TheServerComesFirstUnlessSdlIsToldAnotherDriver)
{
    const QByteArray previous = qgetenv("SDL_AUDIODRIVER");
    const struct {
        const char* driver; // nullptr: unset
        bool first;
    } cases[] = {{nullptr, true},  {"", true},      {"pulseaudio", true}, {"PulseAudio", true},
                 {"dummy", false}, {"alsa", false}, {"pipewire", false},  {"pulse", false}};
    for (const auto& c : cases) {
        c.driver ? qputenv("SDL_AUDIODRIVER", c.driver) : qunsetenv("SDL_AUDIODRIVER");
        EXPECT_EQ(SoundServerFirst(), c.first) << (c.driver ? c.driver : "(unset)");
    }
    previous.isNull() ? qunsetenv("SDL_AUDIODRIVER") : qputenv("SDL_AUDIODRIVER", previous);
}

class SoundServerOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (SDL_WasInit(SDL_INIT_AUDIO) != 0)
            GTEST_SKIP() << "SDL audio already runs on another driver in this process";
        if (!m_server.Start())
            GTEST_SKIP() << "no PulseAudio daemon could be started";
        ASSERT_TRUE(BASS_Init(-1, 48000, 0, nullptr, nullptr)) << BASS_ErrorGetCode();
        m_file = m_folder.File("tone.wav").toStdString();
        test::WriteWav(m_file, 44100, 1, 44100, test::Sine(440, 44100, 0.5)); // 1 s
    }
    void TearDown() override { BASS_Free(); }

    SoundServer m_server;
    TempProgramFolder m_folder;
    std::string m_file;
};

TEST_F(SoundServerOutput, PlaysTheToneAtItsLevel)
{
    // "What you hear" records what reached the sink.
    const std::vector<std::string> names = capture::InputNames();
    const auto monitor = std::find(names.begin(), names.end(), "Monitor of TestOutput");
    ASSERT_NE(monitor, names.end());
    ASSERT_TRUE(BASS_RecordInit(-1));
    ASSERT_TRUE(BASS_RecordSetInput(int(monitor - names.begin()), BASS_INPUT_ON, -1.0f));
    std::atomic<float> peak{0};
    const HRECORD recording = BASS_RecordStart(44100, 2, BASS_SAMPLE_FLOAT, &KeepPeak, &peak);
    ASSERT_NE(recording, 0u);

    const HSTREAM h = BASS_StreamCreateFile(false, m_file.c_str(), 0, 0, 0);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    ASSERT_TRUE(WaitStopped(h, std::chrono::seconds(10)));
    EXPECT_EQ(BASS_ChannelGetPosition(h, BASS_POS_BYTE), 44100u * 2);
    // What the output played reaches a new recording a second or two later.
    EXPECT_TRUE(test::PumpUntil([&] { return peak.load() >= 0.45f; })) << "the tone never came";
    ASSERT_TRUE(BASS_ChannelStop(recording));
    BASS_RecordFree();
    EXPECT_NEAR(peak.load(), 0.5, 0.05);
}

// The output went to the server without starting SDL, and the inputs listed through the server
// are the ones SDL lists once it runs, by name and in order: a recording opens its input
// through SDL by that name.
TEST_F(SoundServerOutput, GoesThereWithoutSdlAndListsTheInputsAsSdlDoes)
{
    EXPECT_FALSE(SdlAudioRuns());
    BASS_DEVICEINFO info{};
    ASSERT_TRUE(BASS_GetDeviceInfo(1, &info));
    EXPECT_STREQ(info.driver, "pulseaudio");
    const std::vector<std::string> listed = capture::InputNames();
    EXPECT_FALSE(SdlAudioRuns());
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Monitor of TestOutput"), listed.end());

    ASSERT_TRUE(InitSdlAudio());
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "pulseaudio");
    std::vector<std::string> bySdl;
    for (int i = 0; i < SDL_GetNumAudioDevices(1); ++i)
        bySdl.emplace_back(SDL_GetAudioDeviceName(i, 1));
    QuitSdlAudio();
    EXPECT_EQ(listed, bySdl);
}

// The engine's start lists the inputs right after the output opened: that listing takes the
// sources the output listed on its own connection; the next one asks the server anew.
TEST_F(SoundServerOutput, TheFirstListingTakesTheSourcesTheOutputListedAsItOpened)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=later"),
                 QStringLiteral("sink_properties=device.description=Later")});
    ASSERT_TRUE(pactl.waitForFinished(5000) && pactl.exitCode() == 0);
    const auto hasLater = [](const std::vector<std::string>& names) {
        return std::find(names.begin(), names.end(), "Monitor of Later") != names.end();
    };
    const std::vector<std::string> first = capture::InputNames();
    EXPECT_NE(std::find(first.begin(), first.end(), "Monitor of TestOutput"), first.end());
    EXPECT_FALSE(hasLater(first));
    EXPECT_TRUE(hasLater(capture::InputNames()));
    EXPECT_FALSE(SdlAudioRuns());
}

TEST_F(SoundServerOutput, TheSinkKeepsMuchOfThePeriodAsItsLatency)
{
    // The default buffer gives a period of 4096 frames (85 ms at 48 kHz), the stream's whole
    // latency; the sink keeps about 45 % of it (SDL's stream left it a quarter, 21 ms).
    // (Not while recording its monitor: a recording asks the sink for a short latency.)
    const HSTREAM h = BASS_StreamCreateFile(false, m_file.c_str(), 0, 0, 0);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    BASS_INFO info{};
    ASSERT_TRUE(BASS_GetInfo(&info));
    EXPECT_EQ(info.latency, 4096u * 1000 / 48000);
    EXPECT_EQ(output::HeardLagFrames(), 4096u);
    const double sinkMs = SinkLatencyMs();
    if (sinkMs < 0)
        GTEST_SKIP() << "pactl cannot tell the sink's latency";
    EXPECT_GT(sinkMs, 30) << "the sink would wake far more often";
}

TEST_F(SoundServerOutput, TheStreamLeavesTheServerWhileTheOutputRests)
{
    if (StreamsOnTheServer() < 0)
        GTEST_SKIP() << "pactl cannot list the server's streams";
    SetOutputRestDelay(30);
    struct Restore {
        ~Restore() { SetOutputRestDelay(0); }
    } restore;
    const auto eventually = [](auto condition) {
        for (int i = 0; i < 500 && !condition(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return condition();
    };
    EXPECT_TRUE(eventually([] { return output::Resting() && StreamsOnTheServer() == 0; }));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const HSTREAM h = BASS_StreamCreateFile(false, m_file.c_str(), 0, 0, 0);
        ASSERT_TRUE(BASS_ChannelPlay(h, false));
        EXPECT_EQ(StreamsOnTheServer(), 1);
        ASSERT_TRUE(WaitStopped(h, std::chrono::seconds(10)));
        EXPECT_EQ(BASS_ChannelGetPosition(h, BASS_POS_BYTE), 44100u * 2);
        EXPECT_TRUE(eventually([] { return output::Resting() && StreamsOnTheServer() == 0; }));
        BASS_StreamFree(h);
    }
}

TEST_F(SoundServerOutput, StreamsMoveOnAndEndWhenTheServerGoesAway)
{
    const HSTREAM h = BASS_StreamCreateFile(false, m_file.c_str(), 0, 0, 0);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    m_server.Stop();
    EXPECT_TRUE(WaitStopped(h, std::chrono::seconds(5)));
    EXPECT_EQ(BASS_ChannelGetPosition(h, BASS_POS_BYTE), 44100u * 2);
    EXPECT_TRUE(BASS_Pause());
    EXPECT_TRUE(BASS_Start());
}

} // namespace
} // namespace morvex::bass
