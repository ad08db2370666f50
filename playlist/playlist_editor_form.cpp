// The playlist window; see playlist_editor_form.h.
#include "playlist/playlist_editor_form.h"

#include "core/program_windows.h"
#include "playlist/playlist_state.h"

namespace morvex {

TPlaylistEditorForm::TPlaylistEditorForm(QWidget* parent)
    : TSkinUnitTemplateForm(parent), m_listView(PlayListBox(), this)
{
    PrepareProgramWindow(*this, QStringLiteral("PlaylistEditorForm"));
    m_listView.setObjectName(QStringLiteral("PlayListBox"));
    m_listView.setGeometry(rect());
}

void TPlaylistEditorForm::resizeEvent(QResizeEvent* event)
{
    TSkinUnitTemplateForm::resizeEvent(event);
    // Until the skinned frame places it in the window's inner area, the list fills the window.
    m_listView.setGeometry(rect());
}

} // namespace morvex
