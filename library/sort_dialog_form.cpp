// The media library's sort dialog; see sort_dialog_form.h.
#include "library/sort_dialog_form.h"

#include "core/program_windows.h"

namespace morvex {

TSortDialogForm::TSortDialogForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("SortDialogForm"));
}

} // namespace morvex
