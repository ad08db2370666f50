// The preferences pages' window seams; see preferences_windows.h.
#include "windows/preferences_windows.h"

#include "core/ui_service.h"
#include "plugins/vis_plugin_host.h"
#include "prefs/preferences_seams.h"
#include "windows/click_procedures.h"
#include "windows/system_info_form.h"
#include "windows/visuals_screen_form.h"
#include "windows/visuals_screen_logic.h"

namespace morvex {

// Each seam is a lambda that captures nothing and reads the form pointers when it runs, not when
// it is installed, so a form created or deleted later is still seen. A null form makes the
// system-information, hide and repaint seams do nothing.
void InstallPreferencesWindowSeams()
{
    PreferencesWindowSeams.ShowSystemInformation = [] {
        if (SystemInfoForm)
            Ui().execModal(*SystemInfoForm);
    };
    PreferencesWindowSeams.HideVisualsScreen = [] {
        if (VisualsScreenForm)
            VisualsScreenForm->hide();
    };
    // Without a visuals screen or its paint box, the plug-in is still stopped, through the call
    // that takes no box.
    PreferencesWindowSeams.StopVisualsScreenPlugin = [] {
        if (VisualsScreenForm && VisualsScreenForm->VisualsScreenDrawingPaintBox)
            StopSelectedVisPlugin(*VisualsScreenForm->VisualsScreenDrawingPaintBox);
        else
            StopVisPlugin();
    };
    PreferencesWindowSeams.RepaintVisualsScreen = [] {
        if (VisualsScreenForm && VisualsScreenForm->VisualsScreenDrawingPaintBox)
            VisualsScreenForm->VisualsScreenDrawingPaintBox->update();
    };
    PreferencesWindowSeams.ClickControl = [](int Control) { ClickControlInItsWindow(Control); };
}

} // namespace morvex
