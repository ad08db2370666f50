// The tag dialog "Tag Editor": what the engine knows of one playlist entry (the file tags of
// an audio file, the texts of a tracker module, or the station data of the stream being
// played) and the entry's album artwork. It shows and never writes tags into files. Leaving it
// with "Update Playlist" asks its caller to refresh the entry through the playlist's tag
// service (playlist_tag_reader.h).
#pragma once

#include "playlist/playlist_item.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace morvex {

class TTAGDialogForm : public QDialog {
public:
    // Result of "Close" and of the folder button; "Update Playlist" gives QDialog::Accepted.
    static constexpr int mrClose = 8;

    explicit TTAGDialogForm(QWidget* parent = nullptr);

    // Set by the caller before use.
    QString TagDisplayName;              // the name in the file line (the playlist path)
    QString TagFileName;                 // the file read (an archive member's extracted copy)
    TPlayListBoxItem* TagItem = nullptr; // the entry shown, may be none

    // Artist and album naming the artwork file.
    QString ArtworkArtist;
    QString ArtworkAlbum;

    // Fills the pages and the artwork from the fields; the caller runs it before showing. The
    // controls are made then (or at the first show): until the dialog is first used it has none,
    // which spared every start their making.
    void FormShow();
    void setVisible(bool visible) override;
    void UpdatePlaylistButtonClick();
    void CloseButtonClick();
    void OpenfilelocationSpeedButtonClick();
    void LoadArtworkButtonClick();
    void FormDropFiles(const QStringList& Files);

    QTabWidget* PageControl1 = nullptr; // the tag pages
    QWidget* ID3TagTabSheet = nullptr;
    QWidget* InputMusicTabSheet = nullptr;
    QWidget* InputURLTabSheet = nullptr;
    QLineEdit* TitleLabeledEdit = nullptr;
    QLineEdit* ArtistLabeledEdit = nullptr;
    QLineEdit* AlbumLabeledEdit = nullptr;
    QLineEdit* TrackLabeledEdit = nullptr;
    QLineEdit* GenreLabeledEdit = nullptr;
    QLineEdit* YearLabeledEdit = nullptr;
    QLineEdit* ComposerLabeledEdit = nullptr;
    QLineEdit* EncoderLabeledEdit = nullptr;
    QLineEdit* CopyrightLabeledEdit = nullptr;
    QLineEdit* LanguageLabeledEdit = nullptr;
    QLineEdit* LinkLabeledEdit = nullptr;
    QLineEdit* CommentLabeledEdit = nullptr;
    QLineEdit* MusicLabeledEdit = nullptr;
    QLineEdit* MusicMessageLabeledEdit = nullptr;
    QListWidget* MusicInstrumentsListBox = nullptr;
    QListWidget* MusicSamplesListBox = nullptr;
    QLineEdit* ServerNameLabeledEdit = nullptr;
    QLineEdit* ServerNotice1LabeledEdit = nullptr;
    QLineEdit* ServerNotice2LabeledEdit = nullptr;
    QLineEdit* ServerGenreLabeledEdit = nullptr;
    QLineEdit* ServerURLLabeledEdit = nullptr;
    QLineEdit* ServerMetaintLabeledEdit = nullptr;
    QLineEdit* ServerPublicOrPrivateLabeledEdit = nullptr;
    QLineEdit* ServerBitrateLabeledEdit = nullptr;
    QLineEdit* ServerICEAudioInfoLabeledEdit = nullptr;
    QLineEdit* ServerDescriptionLabeledEdit = nullptr;
    QLineEdit* ServerTypeLabeledEdit = nullptr;
    QPushButton* LoadArtworkButton = nullptr;
    QLabel* TagDialogAlbumArtworkImage = nullptr;
    QPushButton* UpdatePlaylistButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QLineEdit* FilenameLabeledEdit = nullptr;
    QToolButton* OpenfilelocationSpeedButton = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildControls();
    void ClearPages();
};

inline TTAGDialogForm* TAGDialogForm = nullptr;

} // namespace morvex
