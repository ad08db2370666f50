// Recording's seams; see recording_seams.h.
#include "program/recording_seams.h"

#include "cddb/freedb_server_list.h"
#include "core/settings_records.h"
#include "engine/bass_engine_recording.h"
#include "engine/encoder_list.h"
#include "prefs/recording_settings_form.h"
#include "prefs/recording_settings.h"
#include "windows/deck_form_seams.h"

namespace morvex {

// Must run before the main window's first show or close query, which reach the encoder and freedb
// server list files only through these seams.
void InstallRecordingSeams()
{
    DeckFormSeams.LoadEncodersFromFile = &LoadEncodersFromFile;
    DeckFormSeams.SaveEncodersToFile = &SaveEncodersToFile;
    DeckFormSeams.LoadfreedbServersFromFile = &LoadfreedbServersFromFile;
    DeckFormSeams.SavefreedbServersToFile = &SavefreedbServersToFile;
    // Options_RecordingSourceInput is read each time the seam is called, not when it is installed,
    // so the input chosen is the one the settings hold at that moment.
    DeckFormSeams.FillRecordingInputs = [] { SelectRecordingInput(Options_RecordingSourceInput.Value); };
    ShowRecordingDialogHook = [] {
        // Does nothing while RecordingDialogForm is null; otherwise show, raise and activateWindow
        // bring the window to the front with the focus even when it is already shown.
        if (RecordingDialogForm) {
            RecordingDialogForm->show();
            RecordingDialogForm->raise();
            RecordingDialogForm->activateWindow();
        }
    };
}

} // namespace morvex
