// The tag dialog; see tag_dialog_form.h.
#include "library/tag_dialog_form.h"

#include "core/program_windows.h"

namespace morvex {

TTAGDialogForm::TTAGDialogForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("TAGDialogForm"));
}

} // namespace morvex
