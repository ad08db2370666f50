// The sixteen pages of the preferences dialog's notebook, one factory each, in page order. The
// dialog builds its notebook from this table alone, so a page built elsewhere joins by changing
// its one row. A page deriving from PreferencesPageWidget is refilled at every show of the
// dialog; any other widget fills itself.
#pragma once

#include "prefs/preferences_page_tree.h"

#include <array>

class QWidget;

namespace morvex {

// Makes the page as a child of Parent (which owns it).
using PreferencesPageFactory = QWidget* (*)(QWidget* Parent);

const std::array<PreferencesPageFactory, PreferencesPageCount>& PreferencesPageFactories();

} // namespace morvex
