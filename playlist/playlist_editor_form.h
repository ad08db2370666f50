// The playlist window.
// Created at start and owned by the program until it ends. It shows the player's playlist in
// its list view; the skinned frame around the list comes with the skinned window base.
#pragma once

#include "playlist/playlist_view.h"
#include "skin/skin_unit_template_form.h"

namespace morvex {

class TPlaylistEditorForm : public TSkinUnitTemplateForm {
public:
    explicit TPlaylistEditorForm(QWidget* parent = nullptr);

    PlaylistView& listView() { return m_listView; }
    // Dropped files go where the main window's go (DragFunc_PlaylistBox).
    void FormDropFiles(const QStringList& FileNames) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PlaylistView m_listView;
};

inline TPlaylistEditorForm* PlaylistEditorForm = nullptr;

} // namespace morvex
