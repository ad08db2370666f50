// The playlist window; see playlist_editor_form.h.
#include "playlist/playlist_editor_form.h"

#include "core/program_windows.h"

namespace morvex {

TPlaylistEditorForm::TPlaylistEditorForm(QWidget* parent) : TSkinUnitTemplateForm(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("PlaylistEditorForm"));
}

} // namespace morvex
