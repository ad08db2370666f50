// Opening the preferences dialog at one of its pages, as the main window's menu button, the F1
// key, the equalizer's and visuals screen's menu buttons and the recording dialog do; and what
// the main window's menu and timer ask of the dialog the program has.
#pragma once

#include "prefs/preferences_page_tree.h"

class QString;

namespace morvex {

// Shows the dialog (modeless, brought to the front; a hidden dialog refills its pages), sets its
// notebook to the page and selects the page's tree node.
void ShowPreferencesDialogAtPage(int Page);
// Sets the notebook back to page 0 (after the main window's menu is built).
void ResetPreferencesPage();
// Shows Text in the dialog's CPU label.
void ShowPreferencesCPUText(const QString& Text);

} // namespace morvex
