// Starting and freeing the audio engine; see audio_engine_start.h.
#include "windows/audio_engine_start.h"

#include "core/settings_records.h"
#include "core/ui_service.h"
#include "engine/audio_engine_interface.h"
#include "engine/engine_registry.h"

namespace morvex {

// Body of the error box StartAudioEngine shows when engine 1 cannot be selected; as its own
// function, the text can be had without starting the engine.
QString AudioEngineSelectionErrorText()
{
    return QStringLiteral("Error Loading Audio API");
}

QString AudioEngineVersionConflictText()
{
    const QString indent(8, u' ');
    // Lines are joined by a bare carriage return, each following line indented by eight spaces,
    // with 39 spaces padding the first line and 24 padding the last.
    return QStringLiteral("Error : BASS Version Conflict (bass.dll).") + QString(39, u' ') + u'\r' + indent
           + QStringLiteral("There is NO guarantee that Velmora Audio Player will work normally with ") + u'\r' + indent
           + QStringLiteral("this version of BASS. It is suggested to use the DEFAULT bass.dll which ") + u'\r' + indent
           + QStringLiteral("is included in the Velmora Audio Player package.") + QString(24, u' ');
}

void StartAudioEngine()
{
    // The engine inputs take their values from the settings before selection and loading; the
    // casts narrow each option to the width of its engine field.
    MORVEX_AUDIOVIDEO_API_DSPOutputInfo.Frequency = static_cast<uint32_t>(Options_DSPSamplingRate.Value);
    MORVEX_AUDIOVIDEO_API_RecordingInfo.Frequency = static_cast<uint32_t>(Options_RecordingSamplingRate.Value);
    MORVEX_AUDIOVIDEO_API_RecordingInfo.Channels = static_cast<uint8_t>(Options_RecordingChannels.Value);
    MORVEX_AUDIOVIDEO_API_CDPlaybackMethod = Options_CDPlaybackMethod.Value;
    MORVEX_AUDIOVIDEO_API_NonInterpolatedMixing = Options_NonInterpolatedMixingState.Value;
    MORVEX_AUDIOVIDEO_API_BufferLength = Options_BufferLength.Value;
    MORVEX_AUDIOVIDEO_API_FadeInOutMsecs = Options_FadeIn_Out_Msecs.Value;
    MORVEX_AUDIOVIDEO_API_RampingMode = static_cast<int16_t>(Options_RampingMode.Value);
    MORVEX_AUDIOVIDEO_API_SurroundMode = static_cast<int16_t>(Options_SurroundMode.Value);
    MORVEX_AUDIOVIDEO_API_MODPlaybackMode = static_cast<int16_t>(Options_MODPlaybackMode.Value);
    MORVEX_AUDIOVIDEO_API_MODPanSeparation = static_cast<int16_t>(Options_MODPanSeperationLevel.Value);

    // Both boxes are about the player as a whole: the main window owns them.
    QWidget* owner = MORVEX_AUDIOVIDEO_API_MainWindowHandle;
    // A failed selection ends the start here: the error box names the main window as owner, and
    // the load is never tried.
    if (!SelectAudioEngine(1)) {
        Ui().Message(MessageRequest{QStringLiteral("Audio API Message"), AudioEngineSelectionErrorText(),
                                    MessageIcon::Error, mbOk, owner});
        return;
    }
    // A failed load shows only an untitled warning; the function returns normally whether or not
    // the load succeeded.
    if (!MORVEX_AUDIOVIDEO_API_LoadAudioAPI())
        Ui().Message(MessageRequest{QString(), AudioEngineVersionConflictText(), MessageIcon::Warning, mbOk, owner});
}

void FreeAudioEngine()
{
    MORVEX_AUDIOVIDEO_API_FreeAudioAPI();
}

} // namespace morvex
