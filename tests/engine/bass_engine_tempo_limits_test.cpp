// Items the tempo stage cannot take (sample rates above 192 kHz, from hi-res files, damaged
// headers or a module output rate set that high) still open and play, without the tempo stage.
#include "tests/engine/bass_engine_fixture.h"

#include "engine/bass_engine_state.h"
#include "tests/platform/bass/audio_fixtures.h"

namespace morvex::test {
namespace {

class BassEngineTempoLimits : public BassEngineTest {
protected:
    // Opens and plays the item, then checks it sounds without the tempo stage or any message.
    void ExpectPlaysWithoutTempoStage(const QString& path, MORVEX_AUDIOVIDEO_API_MediaFileType type)
    {
        ui->messages.clear(); // the engine start's "no sound card" message
        EXPECT_FALSE(CanUseTempoStream(path));
        MORVEX_AUDIOVIDEO_API_CurrentFileName = path;
        ASSERT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
        ASSERT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, type);
        EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_UseTempoStream);
        MORVEX_AUDIOVIDEO_API_VolumeValue = 100;
        MORVEX_AUDIOVIDEO_API_SetVolume();
        MORVEX_AUDIOVIDEO_API_Play();
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psPlaying);
        Advance(0.3);
        MORVEX_AUDIOVIDEO_API_GetLevel();
        EXPECT_NE(MORVEX_AUDIOVIDEO_API_Level, 0u);
        EXPECT_TRUE(ui->messages.empty());
        MORVEX_AUDIOVIDEO_API_Stop();
        MORVEX_AUDIOVIDEO_API_CloseFile();
    }
};

TEST_F(BassEngineTempoLimits, FilesAbove192kHzPlayWithoutTheTempoStage)
{
    ASSERT_TRUE(Load());
    for (uint32_t rate : {352800u, 384000u}) {
        SCOPED_TRACE(rate);
        const QString path = folder.File(QStringLiteral("hires%1.wav").arg(rate));
        WriteWav(path.toStdString(), rate, 2, rate / 2, Sine(440, rate, 0.5));
        ExpectPlaysWithoutTempoStage(path, MORVEX_AUDIOVIDEO_API_mtStream);
    }
    // 192 kHz itself still goes through the tempo stage.
    const QString path = folder.File(QStringLiteral("192k.wav"));
    WriteWav(path.toStdString(), 192000, 2, 19200, Sine(440, 192000, 0.5));
    EXPECT_TRUE(CanUseTempoStream(path));
}

TEST_F(BassEngineTempoLimits, ModulesPlayWithoutTheTempoStageAtAnOutputRateAbove192kHz)
{
    MORVEX_AUDIOVIDEO_API_DSPOutputInfo.Frequency = 384000;
    ASSERT_TRUE(Load());
    const QString path = folder.File(QStringLiteral("song.mod"));
    WriteFile(path.toStdString(), MakeMod("song", 32));
    ExpectPlaysWithoutTempoStage(path, MORVEX_AUDIOVIDEO_API_mtMOD);
}

} // namespace
} // namespace morvex::test
