// The media library's column chooser; see library_display_items_form.h.
#include "library/library_display_items_form.h"

#include "core/program_windows.h"

namespace morvex {

TLibraryDisplayItemsForm::TLibraryDisplayItemsForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("LibraryDisplayItemsForm"));
}

} // namespace morvex
