// The playlist window; see playlist_editor_form.h.
#include "playlist/playlist_editor_form.h"

#include "core/program_windows.h"
#include "playlist/playlist_state.h"
#include "windows/deck_form.h"

namespace morvex {

TPlaylistEditorForm::TPlaylistEditorForm(QWidget* parent)
    : TSkinUnitTemplateForm(parent), m_listView(PlayListBox(), this)
{
    PrepareProgramWindow(*this, QStringLiteral("PlaylistEditorForm"));
    m_listView.setObjectName(QStringLiteral("PlayListBox"));
    m_listView.setGeometry(rect());
    setAcceptDrops(true);
}

void TPlaylistEditorForm::resizeEvent(QResizeEvent* event)
{
    TSkinUnitTemplateForm::resizeEvent(event);
    // Until the skinned frame places it in the window's inner area, the list fills the window.
    m_listView.setGeometry(rect());
}

void TPlaylistEditorForm::FormDropFiles(const QStringList& FileNames) { DragFunc_PlaylistBox(FileNames); }

} // namespace morvex
