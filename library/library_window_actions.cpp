// The library window's actions for its skin controls; see library_window_actions.h.
#include "library/library_window_actions.h"

#include "library/database_form.h"
#include "library/library_grid_view.h"
#include "library/library_model.h"

#include <QMenu>
#include <QScrollBar>

#include <algorithm>

namespace morvex {

void ScrollLibraryToSliderValue(int Value)
{
    if (!MORVEX_DatabaseForm)
        return;
    // The slider's top end (100) shows the first row, its bottom end (0) the last.
    const int rows = MORVEX_DatabaseForm->Library().Count();
    const int top = (100 - std::clamp(Value, 0, 100)) * rows / 100;
    MORVEX_DatabaseForm->CDDatabaseStringGrid->verticalScrollBar()->setValue(top);
}

void ShowLibraryItemFileInfo()
{
    if (MORVEX_DatabaseForm)
        MORVEX_DatabaseForm->View1Click();
}

void PopupLibraryListButtonMenu(QPoint ScreenPosition)
{
    if (MORVEX_DatabaseForm)
        MORVEX_DatabaseForm->ListButtonPopupMenu->popup(ScreenPosition);
}

} // namespace morvex
