// The recording set-up; see recording_settings.h.
#include "prefs/recording_settings.h"

#include "core/settings_records.h"
#include "core/ui_service.h"
#include "engine/audio_engine_interface.h"

namespace morvex {

// Lines are separated by a carriage return alone, as in the other two help texts; the wording is
// fixed.
QString EncoderDirectivesText()
{
    return QStringLiteral(
        "Command line directives explanation:\r"
        "--------------------------------------------\r"
        "%outputfile%: Output Filename\r"
        "%01 : Title\r"
        "%02 : Artist\r"
        "%03 : Album\r"
        "%04 : Year\r"
        "%05 : Genre\r"
        "%06 : File name\r"
        "%09 : CD Track index\r"
        "--------------------------------------------\r"
        "*Note: The encoder's input must be set to the standard input (stdin), usually by the "
        "symbol \"-\".");
}

QString OutputDirUsesText()
{
    return QStringLiteral(
        "The Output Dir has the following uses:\r"
        "1. Recorded files are saved there.\r"
        "2. With \"Always to Output Dir\" checked, converted files are saved there too.\r"
        "3. With \"Always to Output Dir\" unchecked, converted files are saved in the folder of "
        "their source file.\r"
        "4. Converted CD Tracks and files inside compressed files are always saved there.");
}

QString CDTrackFormattingText()
{
    return QStringLiteral(
        "CD Track Formatting options:\r"
        "%01 : Title\r"
        "%02 : Artist\r"
        "%03 : Album\r"
        "%04 : Year\r"
        "%05 : Genre\r"
        "%06 : File name\r"
        "%09 : CD Track index");
}

// The settings value is stored first, then the engine index, and only then is the engine asked to
// switch. The engine call therefore finds the index already set.
void SelectRecordingInput(int Index)
{
    Options_RecordingSourceInput.Value = Index;
    MORVEX_AUDIOVIDEO_API_RecordingInputIndex = Index;
    MORVEX_AUDIOVIDEO_API_SetRecordingInput();
}

bool ChangeRecordingOutputDir()
{
    // Checked before any chooser opens, so nothing is shown or stored while the engine reports
    // rsRecording.
    if (MORVEX_AUDIOVIDEO_API_RecordingState == MORVEX_AUDIOVIDEO_API_rsRecording) {
        ShowMessage(QStringLiteral("Changing Output Directory is NOT allowed when Recording is in progress"));
        return false;
    }
    const std::optional<QString> chosen =
        Ui().FolderDialog(QStringLiteral("Add Directory To Playlist"), Options_RecordingOutputDir.Value);
    // A cancelled chooser (no value) and an empty answer both leave the stored folder untouched
    // and report no change.
    if (!chosen || chosen->isEmpty())
        return false;
    QString folder = *chosen;
    // Every trailing slash is removed but a lone "/" is kept: "/music//" becomes "/music", while
    // "/" stays "/".
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    Options_RecordingOutputDir.Value = folder;
    return true;
}

QString RecordingOutputDirWithDelimiter()
{
    const QString& folder = Options_RecordingOutputDir.Value;
    // The slash is added only when missing, so a folder stored as "/" comes back as "/", not "//".
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace morvex
