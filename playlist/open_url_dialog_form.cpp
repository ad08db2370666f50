// The Add-URL dialog with its favourites; see open_url_dialog_form.h.
#include "playlist/open_url_dialog_form.h"

#include "core/program_windows.h"

namespace morvex {

TOpenURLDialogForm::TOpenURLDialogForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("OpenURLDialogForm"));
}

} // namespace morvex
