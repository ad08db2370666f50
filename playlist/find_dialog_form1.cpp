// The CD-database search dialog; see find_dialog_form1.h.
#include "playlist/find_dialog_form1.h"

#include "core/program_windows.h"

namespace morvex {

TFindDialogForm1::TFindDialogForm1(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("FindDialogForm1"));
}

} // namespace morvex
