// The playlist search dialog; see playlist_find_dialog_form.h.
#include "playlist/playlist_find_dialog_form.h"

#include "core/program_windows.h"

namespace morvex {

TPlaylistFindDialogForm::TPlaylistFindDialogForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("PlaylistFindDialogForm"));
}

} // namespace morvex
