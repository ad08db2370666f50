// The playlist window.
// Created at start and owned by the program until it ends. It shows the player's playlist in
// its list view, clipped by a box that lies inside the skin's border pieces, so the skinned frame
// that the window base paints stays visible around the list.
#pragma once

#include "playlist/playlist_view.h"
#include "skin/skin_unit_template_form.h"

namespace morvex {

class TPlaylistEditorForm : public TSkinUnitTemplateForm {
public:
    explicit TPlaylistEditorForm(QWidget* parent = nullptr);
    ~TPlaylistEditorForm() override;

    PlaylistView& listView() { return m_listView; }
    // Dropped files go where the main window's go (the playlist's AddDroppedFiles).
    void FormDropFiles(const QStringList& FileNames) override;
    QWidget& scrollBox() { return m_scrollBox; }

    void FormShow() override;
    void FormResize() override;

private:
    // Puts the box over the area inside the border pieces and the list inside the box.
    void PlaceList();

    QWidget m_scrollBox; // PLScrollBox
    PlaylistView m_listView;
};

inline TPlaylistEditorForm* PlaylistEditorForm = nullptr;

} // namespace morvex
