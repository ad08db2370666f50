// The tag dialog; see tag_dialog_form.h.
#include "library/tag_dialog_form.h"

#include "core/desktop_open.h"
#include "core/folder_icon.h"
#include "core/internet_address.h"
#include "core/program_windows.h"
#include "core/text_utils.h"
#include "engine/audio_engine_interface.h"
#include "library/cd_artwork.h"
#include "playlist/playlist_tag_reader.h"
#include "skin/skin_unit_template_form.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace morvex {

namespace {

QLineEdit* AddLabeledEdit(QFormLayout* form, const char* name, const char* label)
{
    // The form was created on a tab sheet, so each edit becomes a child of that sheet. The edits
    // are read-only because the dialog only shows tags.
    auto* edit = new QLineEdit(form->parentWidget());
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    form->addRow(QString::fromLatin1(label), edit);
    return edit;
}

// A read-only captioned field of a tag page: the dialog's member that keeps it, its object name
// and its caption.
struct TagPageField {
    // A pointer to member lets one table say which dialog member receives each new edit.
    QLineEdit* TTAGDialogForm::*Edit;
    const char* Name;
    const char* Caption;
};

void AddTagPageFields(TTAGDialogForm& dialog, QFormLayout* form, std::initializer_list<TagPageField> fields)
{
    for (const TagPageField& field : fields)
        dialog.*field.Edit = AddLabeledEdit(form, field.Name, field.Caption);
}

QListWidget* AddListBox(QVBoxLayout* column, QWidget* parent, const char* name, const char* label)
{
    // The caption sits above its list in the same column.
    column->addWidget(new QLabel(QString::fromLatin1(label), parent));
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    column->addWidget(list);
    return list;
}

} // namespace

TTAGDialogForm::TTAGDialogForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("TAGDialogForm"));
    setWindowTitle(QStringLiteral("Tag Editor"));
    // Drops are accepted so that a dropped image can become the entry's artwork.
    setAcceptDrops(true);
}

void TTAGDialogForm::setVisible(bool visible)
{
    // Controls are built before QDialog::setVisible, so the first show already has them.
    // BuildControls does nothing after its first run.
    if (visible)
        BuildControls();
    QDialog::setVisible(visible);
}

void TTAGDialogForm::BuildControls()
{
    // PageControl1 marks that the controls exist, which lets FormShow and setVisible both call
    // this in any order.
    if (PageControl1)
        return;
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    ID3TagTabSheet = new QWidget(PageControl1);
    ID3TagTabSheet->setObjectName(QStringLiteral("ID3TagTabSheet"));
    AddTagPageFields(*this, new QFormLayout(ID3TagTabSheet),
                     {{&TTAGDialogForm::TitleLabeledEdit, "TitleLabeledEdit", "Title:"},
                      {&TTAGDialogForm::ArtistLabeledEdit, "ArtistLabeledEdit", "Artist:"},
                      {&TTAGDialogForm::AlbumLabeledEdit, "AlbumLabeledEdit", "Album:"},
                      {&TTAGDialogForm::TrackLabeledEdit, "TrackLabeledEdit", "Track:"},
                      {&TTAGDialogForm::GenreLabeledEdit, "GenreLabeledEdit", "Genre:"},
                      {&TTAGDialogForm::YearLabeledEdit, "YearLabeledEdit", "Year:"},
                      {&TTAGDialogForm::ComposerLabeledEdit, "ComposerLabeledEdit", "Composer:"},
                      {&TTAGDialogForm::EncoderLabeledEdit, "EncoderLabeledEdit", "Encoder:"},
                      {&TTAGDialogForm::CopyrightLabeledEdit, "CopyrightLabeledEdit", "Copyright:"},
                      {&TTAGDialogForm::LanguageLabeledEdit, "LanguageLabeledEdit", "Language:"},
                      {&TTAGDialogForm::LinkLabeledEdit, "LinkLabeledEdit", "Link:"},
                      {&TTAGDialogForm::CommentLabeledEdit, "CommentLabeledEdit", "Comment:"}});
    PageControl1->addTab(ID3TagTabSheet, QStringLiteral("File Tags"));

    InputMusicTabSheet = new QWidget(PageControl1);
    InputMusicTabSheet->setObjectName(QStringLiteral("InputMusicTabSheet"));
    auto* music = new QVBoxLayout(InputMusicTabSheet);
    // musicTexts has no parent of its own and is taken over by the page layout in addLayout.
    auto* musicTexts = new QFormLayout;
    music->addLayout(musicTexts);
    MusicLabeledEdit = new QLineEdit(InputMusicTabSheet);
    MusicLabeledEdit->setObjectName(QStringLiteral("MusicLabeledEdit"));
    MusicLabeledEdit->setReadOnly(true);
    musicTexts->addRow(QStringLiteral("Music Name:"), MusicLabeledEdit);
    MusicMessageLabeledEdit = new QLineEdit(InputMusicTabSheet);
    MusicMessageLabeledEdit->setObjectName(QStringLiteral("MusicMessageLabeledEdit"));
    MusicMessageLabeledEdit->setReadOnly(true);
    musicTexts->addRow(QStringLiteral("Music Message:"), MusicMessageLabeledEdit);
    auto* lists = new QHBoxLayout;
    auto* instruments = new QVBoxLayout;
    auto* samples = new QVBoxLayout;
    lists->addLayout(instruments);
    lists->addLayout(samples);
    music->addLayout(lists);
    MusicInstrumentsListBox =
        AddListBox(instruments, InputMusicTabSheet, "MusicInstrumentsListBox", "Music Instruments");
    MusicSamplesListBox = AddListBox(samples, InputMusicTabSheet, "MusicSamplesListBox", "Music Samples");
    PageControl1->addTab(InputMusicTabSheet, QStringLiteral("Music Tags"));

    InputURLTabSheet = new QWidget(PageControl1);
    InputURLTabSheet->setObjectName(QStringLiteral("InputURLTabSheet"));
    AddTagPageFields(
        *this, new QFormLayout(InputURLTabSheet),
        {{&TTAGDialogForm::ServerNameLabeledEdit, "ServerNameLabeledEdit", "Server Name:"},
         {&TTAGDialogForm::ServerNotice1LabeledEdit, "ServerNotice1LabeledEdit", "Server Notice1:"},
         {&TTAGDialogForm::ServerNotice2LabeledEdit, "ServerNotice2LabeledEdit", "Server Notice2:"},
         {&TTAGDialogForm::ServerGenreLabeledEdit, "ServerGenreLabeledEdit", "Server Genre:"},
         {&TTAGDialogForm::ServerURLLabeledEdit, "ServerURLLabeledEdit", "Server URL:"},
         {&TTAGDialogForm::ServerMetaintLabeledEdit, "ServerMetaintLabeledEdit", "Metaint:"},
         {&TTAGDialogForm::ServerPublicOrPrivateLabeledEdit, "ServerPublicOrPrivateLabeledEdit", "Server Status:"},
         {&TTAGDialogForm::ServerBitrateLabeledEdit, "ServerBitrateLabeledEdit", "Bitrate:"},
         {&TTAGDialogForm::ServerICEAudioInfoLabeledEdit, "ServerICEAudioInfoLabeledEdit", "Server Info:"},
         {&TTAGDialogForm::ServerDescriptionLabeledEdit, "ServerDescriptionLabeledEdit", "Description:"},
         {&TTAGDialogForm::ServerTypeLabeledEdit, "ServerTypeLabeledEdit", "Server Type:"}});
    PageControl1->addTab(InputURLTabSheet, QStringLiteral("URL Tags"));

    auto* artwork = new QGroupBox(QStringLiteral("Album Artwork"), this);
    auto* artworkColumn = new QVBoxLayout(artwork);
    TagDialogAlbumArtworkImage = new QLabel(artwork);
    TagDialogAlbumArtworkImage->setObjectName(QStringLiteral("TagDialogAlbumArtworkImage"));
    TagDialogAlbumArtworkImage->setFixedSize(200, 200);
    TagDialogAlbumArtworkImage->setAlignment(Qt::AlignCenter); // the artwork keeps its proportions
    artworkColumn->addWidget(TagDialogAlbumArtworkImage);
    LoadArtworkButton = new QPushButton(QStringLiteral("Load Artwork"), artwork);
    LoadArtworkButton->setObjectName(QStringLiteral("LoadArtworkButton"));
    artworkColumn->addWidget(LoadArtworkButton);
    artworkColumn->addStretch();

    auto* top = new QHBoxLayout;
    // A stretch of 1 gives the tab pages any spare width, leaving the artwork box at its own size.
    top->addWidget(PageControl1, 1);
    top->addWidget(artwork);

    auto* fileLine = new QHBoxLayout;
    fileLine->addWidget(new QLabel(QStringLiteral("Filename: "), this));
    FilenameLabeledEdit = new QLineEdit(this);
    FilenameLabeledEdit->setObjectName(QStringLiteral("FilenameLabeledEdit"));
    FilenameLabeledEdit->setReadOnly(true);
    fileLine->addWidget(FilenameLabeledEdit, 1);
    OpenfilelocationSpeedButton = new QToolButton(this);
    OpenfilelocationSpeedButton->setObjectName(QStringLiteral("OpenfilelocationSpeedButton"));
    GiveFolderIconWhenShown(*OpenfilelocationSpeedButton);
    OpenfilelocationSpeedButton->setToolTip(QStringLiteral("Open file location"));
    fileLine->addWidget(OpenfilelocationSpeedButton);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    UpdatePlaylistButton = new QPushButton(QStringLiteral("Update Playlist"), this);
    UpdatePlaylistButton->setObjectName(QStringLiteral("UpdatePlaylistButton"));
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setDefault(true);
    buttons->addWidget(UpdatePlaylistButton);
    buttons->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(fileLine);
    layout->addLayout(buttons);
    // SetFixedSize makes the dialog take the layout's size hint, so it cannot be resized and grows
    // or shrinks with its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(UpdatePlaylistButton, &QPushButton::clicked, this, [this] { UpdatePlaylistButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
    connect(OpenfilelocationSpeedButton, &QToolButton::clicked, this, [this] { OpenfilelocationSpeedButtonClick(); });
    connect(LoadArtworkButton, &QPushButton::clicked, this, [this] { LoadArtworkButtonClick(); });
}

void TTAGDialogForm::ClearPages()
{
    // findChildren searches all three pages recursively. FilenameLabeledEdit is a child of the
    // dialog, not of PageControl1, so it keeps the text set above.
    for (QLineEdit* edit : PageControl1->findChildren<QLineEdit*>())
        edit->clear();
    MusicInstrumentsListBox->clear();
    MusicSamplesListBox->clear();
}

void TTAGDialogForm::FormShow()
{
    // The caller runs FormShow before showing, when the controls may not exist yet.
    BuildControls();
    FilenameLabeledEdit->setText(TagDisplayName);
    ClearPages();
    TMORVEX_AUDIOVIDEO_API_AudioFileTags tags;
    // Tags are read for every entry but used only by the file-tag branch.
    MORVEX_AUDIOVIDEO_API_ReadFileTags(TagFileName, tags);
    const QString extension = ExtractFileExt(TagFileName).toUpper();

    // URLs are tested first, so a stream address with a module-like extension still shows the URL
    // page.
    if (IsURL(TagFileName)) {
        PageControl1->setCurrentWidget(InputURLTabSheet);
        const ShoutcastStationNameType station = MORVEX_AUDIOVIDEO_API_ShoutcastStation.Load();
        // Station data fills the page only when the stream is the current station, compared
        // ignoring case. For other URLs the page stays cleared, and ArtworkArtist and ArtworkAlbum
        // keep whatever values they already held.
        if (!station.StationAddress.isEmpty()
            && TagFileName.compare(station.StationAddress, Qt::CaseInsensitive) == 0) {
            const std::pair<QLineEdit*, QString> fields[] = {{ServerNameLabeledEdit, station.StationName},
                                                             {ServerNotice1LabeledEdit, station.Notice1},
                                                             {ServerNotice2LabeledEdit, station.Notice2},
                                                             {ServerGenreLabeledEdit, station.Genre},
                                                             {ServerURLLabeledEdit, station.StationURL},
                                                             {ServerMetaintLabeledEdit, station.MetaInterval},
                                                             {ServerPublicOrPrivateLabeledEdit, station.ServerType},
                                                             {ServerBitrateLabeledEdit, station.BitrateText},
                                                             {ServerICEAudioInfoLabeledEdit, station.AudioInfo},
                                                             {ServerDescriptionLabeledEdit, station.Description},
                                                             {ServerTypeLabeledEdit, station.ServerSoftware}};
            for (const auto& [edit, text] : fields)
                edit->setText(text);
            // Cleared so the artwork lookup does not reuse the previous entry's names.
            ArtworkArtist.clear();
            ArtworkAlbum.clear();
        }
    } else if (IsModuleExtension(extension)) {
        PageControl1->setCurrentWidget(InputMusicTabSheet);
        // Module texts are read only when the path is an existing regular file. Otherwise the
        // music page stays cleared and the artwork names are left unchanged.
        if (QFileInfo(TagFileName).isFile()) {
            QString name, message;
            QStringList instruments, samples;
            MORVEX_AUDIOVIDEO_API_GetModuleInfo(TagFileName, name, message, instruments, samples);
            MusicLabeledEdit->setText(name);
            MusicMessageLabeledEdit->setText(message);
            MusicInstrumentsListBox->addItems(instruments);
            MusicSamplesListBox->addItems(samples);
            ArtworkArtist.clear();
            ArtworkAlbum.clear();
        }
    } else {
        PageControl1->setCurrentWidget(ID3TagTabSheet);
        // An empty TagFileName leaves the cleared file page and the previous artwork names in
        // place.
        if (!TagFileName.isEmpty()) {
            const std::pair<QLineEdit*, QString> fields[] = {
                {TitleLabeledEdit, tags.Title},        {ArtistLabeledEdit, tags.Artist},
                {AlbumLabeledEdit, tags.Album},        {TrackLabeledEdit, tags.Track},
                {YearLabeledEdit, tags.Year},          {GenreLabeledEdit, tags.Genre},
                {CommentLabeledEdit, tags.Comment},    {ComposerLabeledEdit, tags.Composer},
                {CopyrightLabeledEdit, tags.Copyright}};
            for (const auto& [edit, text] : fields)
                edit->setText(text);
            // Kept in fields because Load Artwork and drops later name the artwork file from them.
            ArtworkArtist = tags.Artist;
            ArtworkAlbum = tags.Album;
        }
    }
    // ShowArtwork runs on every branch, with whatever artist and album the branch left.
    ShowArtwork(TagFileName, ArtworkArtist, ArtworkAlbum, TagDialogAlbumArtworkImage);
}

void TTAGDialogForm::UpdatePlaylistButtonClick()
{
    // Accepted is the caller's signal to refresh the entry.
    done(QDialog::Accepted);
}

void TTAGDialogForm::CloseButtonClick()
{
    done(mrClose);
}

void TTAGDialogForm::OpenfilelocationSpeedButtonClick()
{
    // The dialog closes with the same result as Close before the folder is opened.
    done(mrClose);
    // This uses the shown playlist path, not TagFileName, which may be an extracted copy.
    OpenDocumentFile(FilenameLabeledEdit->text());
}

void TTAGDialogForm::LoadArtworkButtonClick()
{
    // The button passes no source path and true. A drop passes its first file and false.
    InstallArtwork(TagFileName, ArtworkArtist, ArtworkAlbum, TagDialogAlbumArtworkImage, QString(), true);
}

void TTAGDialogForm::FormDropFiles(const QStringList& Files)
{
    if (!Files.isEmpty())
        InstallArtwork(TagFileName, ArtworkArtist, ArtworkAlbum, TagDialogAlbumArtworkImage, Files.first(), false);
}

void TTAGDialogForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that carry URLs are accepted. Others never reach dropEvent.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TTAGDialogForm::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    FormDropFiles(DroppedFileNames(*event->mimeData()));
}

} // namespace morvex
