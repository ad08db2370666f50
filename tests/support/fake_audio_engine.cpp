// The fake audio engine; see fake_audio_engine.h.
#include "tests/support/fake_audio_engine.h"

#include "engine/audio_api_defaults.h"
#include "engine/engine_registry.h"

#include <algorithm>

namespace morvex::test {

namespace {

// This points at the one live fake: the constructor sets it and the destructor clears it. Every
// slot dereferences it, so slots may run only while a FakeAudioEngine exists.
FakeAudioEngine* g_engine = nullptr;

// This turns a switch flag into the word in the call log, for example "SwitchFade on".
QString OnOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

} // namespace

// The slots: plain functions, as the interface holds them, working on the one live fake.
struct FakeAudioEngineSlots {
    static void Log(const QString& call) { g_engine->calls.push_back(call); }

    // Load points each API slot at the fake and resets the shared states to stopped, unsupported
    // and not ended. It returns true, so loading succeeds.
    static bool Load()
    {
        MORVEX_AUDIOVIDEO_API_OpenFile = &OpenFile;
        MORVEX_AUDIOVIDEO_API_Play = [] { Transport("Play", MORVEX_AUDIOVIDEO_API_psPlaying); };
        MORVEX_AUDIOVIDEO_API_Pause = [] { Transport("Pause", MORVEX_AUDIOVIDEO_API_psPaused); };
        MORVEX_AUDIOVIDEO_API_Resume = [] { Transport("Resume", MORVEX_AUDIOVIDEO_API_psPlaying); };
        MORVEX_AUDIOVIDEO_API_Stop = [] { Transport("Stop", MORVEX_AUDIOVIDEO_API_psStopped); };
        MORVEX_AUDIOVIDEO_API_CloseFile = &CloseFile;
        // The setters take no arguments; each one logs the value the caller left in the matching
        // global, for example VolumeValue 80 gives "SetVolume 80".
        MORVEX_AUDIOVIDEO_API_SetVolume = [] {
            Log("SetVolume " + QString::number(MORVEX_AUDIOVIDEO_API_VolumeValue));
        };
        MORVEX_AUDIOVIDEO_API_SetBalance = [] {
            Log("SetBalance " + QString::number(MORVEX_AUDIOVIDEO_API_BalanceValue));
        };
        MORVEX_AUDIOVIDEO_API_SetPitch = [] { Log("SetPitch " + QString::number(MORVEX_AUDIOVIDEO_API_PitchValue)); };
        MORVEX_AUDIOVIDEO_API_SetTempo = [] { Log("SetTempo " + QString::number(MORVEX_AUDIOVIDEO_API_TempoValue)); };
        MORVEX_AUDIOVIDEO_API_SetSampleRate = [] {
            Log("SetSampleRate " + QString::number(MORVEX_AUDIOVIDEO_API_SampleRateValue));
        };
        MORVEX_AUDIOVIDEO_API_SetPosition = [] {
            Log("SetPosition " + QString::number(MORVEX_AUDIOVIDEO_API_PositionValue));
        };
        MORVEX_AUDIOVIDEO_API_SwitchEqualizer = [] {
            Log("SwitchEqualizer " + OnOff(MORVEX_AUDIOVIDEO_API_EqualizerEnabled));
        };
        MORVEX_AUDIOVIDEO_API_SwitchFade = [] { Log("SwitchFade " + OnOff(MORVEX_AUDIOVIDEO_API_FadeEnabled)); };
        MORVEX_AUDIOVIDEO_API_SwitchAutoGain = [] {
            Log("SwitchAutoGain " + OnOff(MORVEX_AUDIOVIDEO_API_AutoGainEnabled));
        };
        MORVEX_AUDIOVIDEO_API_SwitchDSPPlugin = [] {
            Log("SwitchDSPPlugin " + OnOff(MORVEX_AUDIOVIDEO_API_DSPPluginEnabled));
        };
        MORVEX_AUDIOVIDEO_API_SetEqualizer = [] { Log("SetEqualizer"); };
        MORVEX_AUDIOVIDEO_API_AttachWaveWriter = [] { Log("AttachWaveWriter"); };
        MORVEX_AUDIOVIDEO_API_DetachWaveWriter = [] { Log("DetachWaveWriter"); };
        // These two do nothing, so the position and SongEnded change only when a test sets them.
        MORVEX_AUDIOVIDEO_API_CheckPlaybackEnd = [] {};
        MORVEX_AUDIOVIDEO_API_GetPosition = [] {};

        MORVEX_AUDIOVIDEO_API_MediaType = MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE;
        MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psStopped;
        MORVEX_AUDIOVIDEO_API_RecordingState = MORVEX_AUDIOVIDEO_API_rsRecordingStopped;
        MORVEX_AUDIOVIDEO_API_ShoutcastState = ssShoutcastNotActivated;
        MORVEX_AUDIOVIDEO_API_SongEnded = false;
        return true;
    }

    static bool OpenFile()
    {
        const QString fileName = MORVEX_AUDIOVIDEO_API_CurrentFileName;
        Log("OpenFile " + fileName);
        const auto it = g_engine->m_script.find(fileName);
        // A file that was never scripted opens with a default FakeOpening.
        const FakeOpening opening = it != g_engine->m_script.end() ? it->second : FakeOpening{};
        MORVEX_AUDIOVIDEO_API_MediaType = opening.mediaType;
        MORVEX_AUDIOVIDEO_API_Position = 0;
        if (opening.whileOpening) {
            // The close count is taken before the callback; a changed count afterwards shows that
            // CloseFile ran during the opening.
            const int closes = g_engine->m_closes;
            opening.whileOpening();
            // A close meanwhile cancelled this opening: it leaves the engine as the close and
            // whatever followed it left it.
            if (g_engine->m_closes != closes)
                return true;
        }
        // A failed opening puts the media type back to unsupported and clears openFile. With
        // errors hidden it returns false; otherwise it records the name, stops the player and
        // returns true.
        if (opening.fails) {
            MORVEX_AUDIOVIDEO_API_MediaType = MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE;
            g_engine->openFile.clear();
            if (!MORVEX_AUDIOVIDEO_API_ShowEngineErrors)
                return false;
            g_engine->errorsShown << fileName;
            MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psStopped;
            return true;
        }
        g_engine->openFile = fileName;
        // The length is at least 1, so a scripted length of 0 opens as 1.
        MORVEX_AUDIOVIDEO_API_Length = std::max<int64_t>(opening.length, 1);
        return true;
    }

    // Play, Pause, Resume and Stop: logged, and the player state they leave.
    static void Transport(const char* call, MORVEX_AUDIOVIDEO_API_CurrentAudioPlayerStateOptions state)
    {
        Log(QString::fromLatin1(call));
        MORVEX_AUDIOVIDEO_API_PlayerState = state;
    }
    static void CloseFile()
    {
        Log("CloseFile");
        ++g_engine->m_closes;
        g_engine->openFile.clear();
    }
};

// The fake registers itself as registry entry 1, raises the engine count, selects that entry and
// loads the API after the defaults are reset.
FakeAudioEngine::FakeAudioEngine()
{
    g_engine = this;
    SetAudioAPIDefaults();
    auto& entry = MORVEX_AUDIOVIDEO_API_AudioAPIRegistry[1];
    entry.LoadProc = &FakeAudioEngineSlots::Load;
    entry.Description = QStringLiteral("Fake engine for tests");
    entry.Name = QStringLiteral("Fake");
    entry.Version = QStringLiteral("1.0");
    entry.Library = QStringLiteral("libfake.so");
    ++MORVEX_AUDIOVIDEO_API_AudioAPICount;
    SelectAudioEngine(1);
    MORVEX_AUDIOVIDEO_API_LoadAudioAPI();
}

FakeAudioEngine::~FakeAudioEngine()
{
    // The defaults are restored before g_engine is cleared, so no installed slot stays in place to
    // reach a dead fake.
    SetAudioAPIDefaults();
    g_engine = nullptr;
}

void FakeAudioEngine::Script(const QString& fileName, FakeOpening opening)
{
    // Scripting the same file name again replaces the earlier opening.
    m_script[fileName] = std::move(opening);
}

int FakeAudioEngine::Count(const QString& call) const
{
    // Only whole log entries count: "SetVolume 80" matches itself, but not "SetVolume".
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

std::vector<QString> FakeAudioEngine::CallsStartingWith(const QStringList& prefixes) const
{
    // The matches keep the log's order, and a call that matches several prefixes appears only
    // once.
    std::vector<QString> result;
    for (const QString& call : calls)
        if (std::any_of(prefixes.begin(), prefixes.end(), [&](const QString& p) { return call.startsWith(p); }))
            result.push_back(call);
    return result;
}

} // namespace morvex::test
