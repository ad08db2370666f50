// The playlist search dialog; see playlist_find_dialog_form.h.
#include "playlist/playlist_find_dialog_form.h"

#include "core/window_to_front.h"
#include "playlist/playlist_editor_form.h"
#include "playlist/playlist_search.h"
#include "playlist/playlist_state.h"
#include "playlist/search_history.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace morvex {

// The base dialog gets its object name, the label text, the history section and the number of
// remembered texts.
TPlaylistFindDialogForm::TPlaylistFindDialogForm(QWidget* parent)
    : SearchDialog(QStringLiteral("PlaylistFindDialogForm"), QStringLiteral("Text to Find:"),
                   PlaylistSearchHistorySection, SearchHistorySize, parent)
{
    // Fixed size of 313 by 175.
    MakeFixedDialog(*this, QStringLiteral("PlaylistFindDialogForm"), 313, 175);
}

// Places the base dialog's label, text box, field group and Execute button, then adds the
// start-position group and the OK button that only this dialog has.
void TPlaylistFindDialogForm::BuildOwnControls()
{
    ComboBoxLabel->setGeometry(8, 6, 200, 18);
    ComboBoxWithMemory->setGeometry(8, 26, 297, 26);

    RadioGroup1->setGeometry(8, 58, 145, 108);
    FillRadioGroup(*RadioGroup1, *RadioGroup1Buttons,
                   {QStringLiteral("Artist Name"), QStringLiteral("Song Name"), QStringLiteral("Album Name"),
                    QStringLiteral("Filename")});
    // The buttons' ids are the field codes that Search passes on, so Artist is the field searched
    // by default.
    RadioGroup1Buttons->button(psfArtist)->setChecked(true);

    RadioGroup2 = new QGroupBox(QStringLiteral("Search Options"), this);
    RadioGroup2->setGeometry(161, 58, 144, 66);
    RadioGroup2Buttons = new QButtonGroup(this);
    FillRadioGroup(*RadioGroup2, *RadioGroup2Buttons, {QStringLiteral("From Start"), QStringLiteral("From Current")});
    // A new search starts from the first row unless From Current is chosen.
    RadioGroup2Buttons->button(pssFromStart)->setChecked(true);

    ExecuteButton->setGeometry(161, 134, 68, 30);
    Button1 = NewDialogButton(QStringLiteral("OK"), this);
    Button1->setGeometry(237, 134, 68, 30);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TPlaylistFindDialogForm::Search(const QString& Text)
{
    // A list given by SetPlaylist replaces the player's playlist; with none, the window's playlist
    // is searched.
    PlaylistModel& list = m_list ? *m_list : PlayListBox();
    // The checked ids of both groups travel as the field and start option; a row below 0 means
    // nothing matched.
    const int row = SearchPlaylist(list, RadioGroup1Buttons->checkedId(), Text, RadioGroup2Buttons->checkedId(), this);
    // Only a hit on the player's own playlist, with the editor window present, becomes the view's
    // item index; a list given by SetPlaylist is left unselected here.
    if (row >= 0 && !m_list && PlaylistEditorForm)
        PlaylistEditorForm->ListView().SetItemIndex(row); // the row every command acts on
}

void TPlaylistFindDialogForm::Button1Click()
{
    // OK only closes the window; the dialog object stays alive for the next
    // ShowPlaylistFindDialog.
    close();
}

void ShowPlaylistFindDialog()
{
    // Before the dialog is created this does nothing.
    if (PlaylistFindDialogForm)
        BringWindowToFront(*PlaylistFindDialogForm);
}

} // namespace morvex
