// The effects on a playing channel, end to end: files are opened and played by the engine on
// the null device with the manual clock, and what the channel played is read back from the
// WAV writer's file. Covers the flat equalizer, a band at its centre, the pre-amp, the fade with
// seeks, mono and five-channel files, effects switched on twice, and the written header.
#include "core/slider_value_texts.h"
#include "engine/bass_engine_effects.h"
#include "engine/bass_engine_state.h"
#include "engine/dsp_plugin_bridge.h"
#include "engine/fade.h"
#include "tests/engine/bass_engine_fixture.h"
#include "tests/platform/bass/audio_fixtures.h"

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <numbers>
#include <vector>

using namespace morvex;

namespace {

// The header holds the raw first 44 bytes. The samples are the 16-bit values after it, channels
// interleaved.
struct WavData {
    QByteArray header;
    std::vector<int16_t> samples;
};

// The reader assumes the plain 44-byte header. If the file cannot be opened, the check fails, the
// bytes are empty and no samples are returned. The at + 1 bound drops an odd trailing byte.
WavData ReadWav(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = f.readAll();
    WavData w;
    w.header = bytes.left(44);
    for (qsizetype at = 44; at + 1 < bytes.size(); at += 2)
        w.samples.push_back(qFromLittleEndian<int16_t>(bytes.constData() + at));
    return w;
}

// This reads a little-endian field at a byte offset. The caller keeps the offset plus the field
// size within the array.
uint32_t U32(const QByteArray& b, int at)
{
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}
uint16_t U16(const QByteArray& b, int at)
{
    return qFromLittleEndian<uint16_t>(b.constData() + at);
}

// This is the root mean square over the half-open range [from, to), so callers must pass from <
// to.
double Rms(const std::vector<int16_t>& s, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// Each test starts with the engine loaded, all equalizer sliders at their middle value 50, and no
// fade length. TearDown finishes the writer, switches every effect flag off and removes the
// plug-in target before stopping and closing.
class EffectsPlayback : public test::BassEngineTest {
protected:
    void SetUp() override
    {
        BassEngineTest::SetUp();
        ASSERT_TRUE(Load());
        MORVEX_AUDIOVIDEO_API_EqualizerSliderValues.fill(50);
        MORVEX_AUDIOVIDEO_API_FadeInOutMsecs = 0;
    }

    void TearDown() override
    {
        MORVEX_AUDIOVIDEO_API_DetachWaveWriter();
        MORVEX_AUDIOVIDEO_API_CloseWaveWriter();
        for (auto* flag : {&MORVEX_AUDIOVIDEO_API_EqualizerEnabled, &MORVEX_AUDIOVIDEO_API_FadeEnabled,
                           &MORVEX_AUDIOVIDEO_API_AutoGainEnabled, &MORVEX_AUDIOVIDEO_API_DSPPluginEnabled})
            flag->store(false);
        // A target declared inside a test ends with the test, so the bridge must not keep pointing
        // at it.
        SetDSPPluginBridgeTarget(nullptr);
        MORVEX_AUDIOVIDEO_API_Stop();
        MORVEX_AUDIOVIDEO_API_CloseFile();
        BassEngineTest::TearDown();
    }

    // Opens the file as the play routine does: open, effects on, writer attached, play.
    void OpenAndPlay(const QString& path, bool withWriter = true)
    {
        MORVEX_AUDIOVIDEO_API_CurrentFileName = path;
        ASSERT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
        // This follows the play routine's order: plug-in, auto gain, equalizer, its slider values,
        // then fade. The effects follow the enabled flags the test set before calling.
        MORVEX_AUDIOVIDEO_API_SwitchDSPPlugin();
        MORVEX_AUDIOVIDEO_API_SwitchAutoGain();
        MORVEX_AUDIOVIDEO_API_SwitchEqualizer();
        MORVEX_AUDIOVIDEO_API_SetEqualizer();
        MORVEX_AUDIOVIDEO_API_SwitchFade();
        if (withWriter) {
            MORVEX_AUDIOVIDEO_API_WaveWriterFileName = folder.File("out.wav");
            // The writer takes the opened channel's channel count and rate, so its 16-bit output
            // has the file's layout.
            const auto info = MORVEX_AUDIOVIDEO_API_ChannelsInfo.load();
            MORVEX_AUDIOVIDEO_API_OpenWaveWriter(info.Channels, info.Frequency, 16);
            MORVEX_AUDIOVIDEO_API_AttachWaveWriter();
        }
        // At full volume the played samples keep the file's level, which the bit-identical check
        // relies on.
        MORVEX_AUDIOVIDEO_API_VolumeValue = 100;
        MORVEX_AUDIOVIDEO_API_SetVolume();
        MORVEX_AUDIOVIDEO_API_Play();
    }

    WavData FinishWriter()
    {
        MORVEX_AUDIOVIDEO_API_DetachWaveWriter();
        MORVEX_AUDIOVIDEO_API_CloseWaveWriter();
        return ReadWav(folder.File("out.wav"));
    }

    // The path holds only the channel count, so a second call with the same count rewrites the
    // same file.
    QString SineFile(uint16_t channels, double seconds, double hz = 1000, double amplitude = 0.1)
    {
        const QString path = folder.File(QStringLiteral("sine%1.wav").arg(channels));
        test::WriteWav(path.toStdString(), 44100, channels, static_cast<uint64_t>(seconds * 44100),
                       test::Sine(hz, 44100, amplitude));
        return path;
    }

    // Every sample holds the 16-bit value given.
    QString ConstantFile(uint16_t channels, double seconds, int16_t value)
    {
        // The sample function ignores frame and channel, so the file holds one level throughout.
        const QString path = folder.File(QStringLiteral("dc%1.wav").arg(channels));
        test::WriteWav(path.toStdString(), 44100, channels, static_cast<uint64_t>(seconds * 44100),
                       [value](uint64_t, uint32_t) { return value / 32768.0; });
        return path;
    }
};

} // namespace

// Files play through a tempo stream, which leaves them untouched at neutral settings: the flat
// equalizer gives the file itself, and the same as playing without the equalizer.
TEST_F(EffectsPlayback, FlatEqualizerLeavesTheSamplesBitIdenticalAndTheHeaderIsExact)
{
    // One second of stereo at 44100 Hz is 44100 frames. Advancing 1.6 s plays past the end, so the
    // whole file reaches the writer.
    const QString source = SineFile(2, 1.0, 1000, 0.3);
    OpenAndPlay(source);
    Advance(1.6);
    // This first pass, with the equalizer off, is the reference for the second pass.
    const WavData without = FinishWriter();
    MORVEX_AUDIOVIDEO_API_Stop();
    MORVEX_AUDIOVIDEO_API_CloseFile();

    MORVEX_AUDIOVIDEO_API_EqualizerEnabled = true;
    OpenAndPlay(source);
    Advance(1.6);
    // 176400 bytes is 44100 frames times 2 channels times 2 bytes, which is the 88200 samples
    // checked next.
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_WaveWriterDataBytes.load(), 176400u);
    const WavData out = FinishWriter();
    ASSERT_EQ(out.samples.size(), 88200u);
    EXPECT_EQ(out.samples, without.samples);
    EXPECT_EQ(out.samples, ReadWav(source).samples);

    EXPECT_EQ(out.header.left(4), "RIFF");
    // The RIFF size counts the data plus the 36 header bytes that follow the size field.
    EXPECT_EQ(U32(out.header, 4), 176400u + 36);
    EXPECT_EQ(out.header.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32(out.header, 16), 16u);
    EXPECT_EQ(U16(out.header, 20), 1);
    EXPECT_EQ(U16(out.header, 22), 2);
    EXPECT_EQ(U32(out.header, 24), 44100u);
    // The byte rate is 44100 * 4 = 176400, and the block align is 4 bytes, 2 channels of 16 bits.
    EXPECT_EQ(U32(out.header, 28), 176400u);
    EXPECT_EQ(U16(out.header, 32), 4);
    EXPECT_EQ(U16(out.header, 34), 16);
    EXPECT_EQ(out.header.mid(36, 4), "data");
    EXPECT_EQ(U32(out.header, 40), 176400u);
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_WaveWriterActive.load());
}

// Each case moves one slider of a flat equalizer and compares the output RMS with the input RMS
// over the second half. At 0 and 100 the first slot scales by 0.2 and 5. At 100 and 0 slot 7 gives
// about 3 and 0.5 on the 1 kHz sine.
TEST_F(EffectsPlayback, BandAtItsCentreAndPreampScaleTheSound)
{
    struct Case {
        int slot;
        int32_t slider;
        double ratio;
        double tolerance;
    };
    for (uint16_t channels : {2, 1}) {
        for (const Case& c :
             {Case{7, 100, 2.995, 0.01}, Case{7, 0, 0.499, 0.005}, Case{0, 0, 0.2, 0.002}, Case{0, 100, 5.0, 0.01}}) {
            MORVEX_AUDIOVIDEO_API_EqualizerSliderValues.fill(50);
            MORVEX_AUDIOVIDEO_API_EqualizerSliderValues[static_cast<size_t>(c.slot)] = c.slider;
            MORVEX_AUDIOVIDEO_API_EqualizerEnabled = true;
            const QString source = SineFile(channels, 1.0);
            OpenAndPlay(source);
            Advance(1.6);
            const WavData out = FinishWriter();
            const WavData in = ReadWav(source);
            ASSERT_EQ(out.samples.size(), in.samples.size());
            // Only the second half of each file is compared, so the opening stretch of the output
            // stays out of the ratio.
            const size_t half = in.samples.size() / 2;
            EXPECT_NEAR(Rms(out.samples, half, out.samples.size()) / Rms(in.samples, half, in.samples.size()), c.ratio,
                        c.tolerance)
                << "slot " << c.slot << " slider " << c.slider << " channels " << channels;
            MORVEX_AUDIOVIDEO_API_Stop();
            MORVEX_AUDIOVIDEO_API_CloseFile();
        }
    }
    // The texts are those left by the last case: first slot at 100, and the 1000 Hz band at the
    // middle value, which reads 0%.
    EXPECT_EQ(SliderValueTexts[svtPreAmp], "EQ PreAmp:100%");
    EXPECT_EQ(SliderValueTexts[svtFirstEQBand + 5], "EQ Band 1000 Hz:0%");
}

TEST_F(EffectsPlayback, EffectsSwitchedOnTwiceRunOnce)
{
    MORVEX_AUDIOVIDEO_API_EqualizerSliderValues[0] = 100; // x5
    MORVEX_AUDIOVIDEO_API_EqualizerEnabled = true;
    MORVEX_AUDIOVIDEO_API_FadeInOutMsecs = 200;
    MORVEX_AUDIOVIDEO_API_FadeEnabled = true;
    OpenAndPlay(ConstantFile(2, 1.0, 1000));
    // Calling the switches a second time, and attaching again, must not stack effects. A constant
    // 1000 times 5 gives 5000 once but 25000 twice.
    MORVEX_AUDIOVIDEO_API_SwitchEqualizer();
    MORVEX_AUDIOVIDEO_API_SwitchFade();
    MORVEX_AUDIOVIDEO_API_AttachWaveWriter();
    Advance(1.6);
    const WavData out = FinishWriter();
    ASSERT_EQ(out.samples.size(), 88200u);
    // Index 2 * 22050 is the left sample of frame 22050, which is 0.5 s in and past the fade-in.
    EXPECT_NEAR(out.samples[2 * 22050], 5000, 5); // the middle: pre-amp once (not 25 times)
    // 0.1 s into the 0.2 s fade-in: the gain is one half, not one quarter.
    EXPECT_NEAR(out.samples[2 * 4410], 2500, 5);
}

TEST_F(EffectsPlayback, FadeRampsInAndOutLinearlyOnATenSecondFile)
{
    MORVEX_AUDIOVIDEO_API_FadeInOutMsecs = 2000;
    MORVEX_AUDIOVIDEO_API_FadeEnabled = true;
    OpenAndPlay(ConstantFile(2, 10.0, 16384));
    // Fade positions count bytes of stereo 32-bit float frames, 8 per frame. 2 s is 88200 frames,
    // or 705600 bytes, and the whole 10 s is 3528000 bytes.
    EXPECT_EQ(CurrentFadeRamp().FadeInEnd, 705600);
    EXPECT_EQ(CurrentFadeRamp().FadeOutStart, 3528000 - 705600);
    Advance(10.6);
    const WavData out = FinishWriter();
    ASSERT_EQ(out.samples.size(), 2u * 441000);
    // Every 49th frame is checked against a linear gain: f/88200 over the first 2 s and
    // (441000-f)/88200 over the last 2 s. The tolerance is 2 plus 0.1% of the expected value.
    for (size_t f = 0; f < 441000; f += 49) {
        double gain = 1.0;
        if (f < 88200)
            gain = f / 88200.0;
        else if (f > 352800)
            gain = (441000.0 - f) / 88200.0;
        ASSERT_NEAR(out.samples[2 * f], 16384 * gain, 2.0 + 16384 * gain / 1000) << f;
        ASSERT_EQ(out.samples[2 * f + 1], out.samples[2 * f]) << f;
    }
}

TEST_F(EffectsPlayback, SeeksSkipTheFadeInAndContinueTheFadeOut)
{
    MORVEX_AUDIOVIDEO_API_FadeInOutMsecs = 2000;
    MORVEX_AUDIOVIDEO_API_FadeEnabled = true;
    OpenAndPlay(ConstantFile(2, 10.0, 16384));
    Advance(0.5);
    // As the FadePosition checks show, 30 lands at 3 s on this file and 90 at 9 s, at 352800 bytes
    // per second.
    MORVEX_AUDIOVIDEO_API_PositionValue = 30;
    MORVEX_AUDIOVIDEO_API_SetPosition();
    // The seek leaves the 2 s fade-in behind, so playback continues at full gain.
    EXPECT_EQ(FadePosition(), 3 * 352800);
    Advance(1.0);
    MORVEX_AUDIOVIDEO_API_PositionValue = 90;
    MORVEX_AUDIOVIDEO_API_SetPosition();
    // 9 s lies inside the fade-out that starts at 8 s, so the gain resumes at one half and falls
    // to zero at 10 s.
    EXPECT_EQ(FadePosition(), 9 * 352800);
    Advance(2.0);
    const WavData out = FinishWriter();

    // Left channel only. Find the jump to full gain, then the jump into the fade-out.
    std::vector<int16_t> left;
    for (size_t i = 0; i < out.samples.size(); i += 2)
        left.push_back(out.samples[i]);
    // Samples within 20 of 16384 count as full gain.
    auto isFull = [](int16_t v) { return std::abs(v - 16384) <= 20; };
    size_t full = 0;
    while (full < left.size() && !isFull(left[full]))
        ++full;
    ASSERT_LT(full, left.size());
    // After 0.5 s of a 2 s ramp the gain is about a quarter, so the sample before the jump stays
    // below half.
    EXPECT_LE(left[full - 1], 16384 / 2 + 3); // came from inside the fade-in
    size_t fadeOut = full;
    while (fadeOut < left.size() && isFull(left[fadeOut]))
        ++fadeOut;
    ASSERT_EQ(left.size() - fadeOut, 44100u); // the last second, from 9 s to the end
    for (size_t k = 0; k < 44100; k += 7)
        ASSERT_NEAR(left[fadeOut + k], 16384 * (0.5 - k / 88200.0), 2.0 + 8.2) << k;
}

TEST_F(EffectsPlayback, MonoFileGetsTheMonoFadeAndEqualizer)
{
    MORVEX_AUDIOVIDEO_API_FadeInOutMsecs = 1000;
    MORVEX_AUDIOVIDEO_API_FadeEnabled = true;
    MORVEX_AUDIOVIDEO_API_EqualizerEnabled = true;
    MORVEX_AUDIOVIDEO_API_EqualizerSliderValues[0] = 0; // x0.2
    OpenAndPlay(ConstantFile(1, 3.0, 10000));
    // For one channel the fade-in end is 1 s times 44100 frames times 4 bytes, which is 176400.
    EXPECT_EQ(CurrentFadeRamp().FadeInEnd, 176400);
    Advance(3.6);
    const WavData out = FinishWriter();
    EXPECT_EQ(U16(out.header, 22), 1);
    ASSERT_EQ(out.samples.size(), 132300u);
    // The first slot at 0 scales 10000 to 2000. At frame 22050, 0.5 s into the 1 s fade, it is
    // half of that. The middle and the point 0.5 s before the end give full and half.
    EXPECT_NEAR(out.samples[22050], 2000 * 0.5, 2.0);
    EXPECT_NEAR(out.samples[66150], 2000, 2.0);
    EXPECT_NEAR(out.samples[132300 - 22050], 2000 * 0.5, 2.0);
}

// On a five-channel file the writer gets no bytes and the plug-in processes no block, though the
// channel is attached to it once. The output with fade, equalizer and plug-in switched on matches
// auto gain alone.
TEST_F(EffectsPlayback, FiveChannelFileGetsOnlyTheAutomaticGain)
{
    struct FakePlugin {
        int processed = 0;
        std::vector<uint32_t> attached;
    } plugin;
    DSPPluginBridgeTarget target;
    target.Context = &plugin;
    target.Process = [](void* c, float*, uint32_t, uint32_t, uint32_t, uint32_t) {
        ++static_cast<FakePlugin*>(c)->processed;
    };
    target.ChannelAttached = [](void* c, uint32_t ch) { static_cast<FakePlugin*>(c)->attached.push_back(ch); };
    SetDSPPluginBridgeTarget(&target);

    const QString source = folder.File("five.wav");
    // Each channel c carries its own sine at 300 + 100c Hz, so the channels differ.
    test::WriteWav(source.toStdString(), 44100, 5, 44100 * 3, [](uint64_t f, uint32_t c) {
        return 0.1 * std::sin(2 * std::numbers::pi * (300 + 100 * c) * static_cast<double>(f) / 44100.0);
    });

    // The played output of three seconds with the given switches on.
    auto playWith = [&](bool all, bool autoGain) {
        MORVEX_AUDIOVIDEO_API_EqualizerSliderValues.fill(50);
        MORVEX_AUDIOVIDEO_API_EqualizerSliderValues[0] = 0;
        MORVEX_AUDIOVIDEO_API_FadeInOutMsecs = 1000;
        MORVEX_AUDIOVIDEO_API_FadeEnabled = all;
        MORVEX_AUDIOVIDEO_API_EqualizerEnabled = all;
        MORVEX_AUDIOVIDEO_API_DSPPluginEnabled = all;
        MORVEX_AUDIOVIDEO_API_AutoGainEnabled = autoGain;
        OpenAndPlay(source);
        std::vector<float> played(2 * 44100 * 3);
        // The null device clock is driven in 441-frame steps, filling 882 floats of a stereo
        // buffer each time. 300 steps make 3 s.
        for (size_t at = 0; at < played.size(); at += 2 * 441)
            bass::AdvanceNullDeviceClock(441, played.data() + at);
        MORVEX_AUDIOVIDEO_API_Stop();
        MORVEX_AUDIOVIDEO_API_CloseFile();
        return played;
    };
    const std::vector<float> everything = playWith(true, true);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ChannelsInfo.load().Channels, 5);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_WaveWriterDataBytes.load(), 0u);
    EXPECT_EQ(plugin.processed, 0);
    EXPECT_EQ(plugin.attached.size(), 1u);
    const std::vector<float> autoGainOnly = playWith(false, true);
    const std::vector<float> nothing = playWith(false, false);
    // Matching the auto-gain-only output shows that the other effects changed nothing. Differing
    // from the run with everything off shows that auto gain did act.
    EXPECT_EQ(everything, autoGainOnly);
    EXPECT_NE(autoGainOnly, nothing);
    SetDSPPluginBridgeTarget(nullptr);
}

TEST_F(EffectsPlayback, WriterStaysInactiveWhenItsFileCannotBeCreated)
{
    // The folder does not exist, so the writer cannot create its file and stays inactive.
    // Attaching it during playback writes no bytes.
    MORVEX_AUDIOVIDEO_API_WaveWriterFileName = folder.File("no/such/folder/out.wav");
    MORVEX_AUDIOVIDEO_API_OpenWaveWriter(2, 44100, 16);
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_WaveWriterActive.load());
    OpenAndPlay(SineFile(2, 0.5), false);
    MORVEX_AUDIOVIDEO_API_AttachWaveWriter();
    Advance(0.7);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_WaveWriterDataBytes.load(), 0u);
}
