// The Add-URL dialog with its favourites; see open_url_dialog_form.h.
#include "playlist/open_url_dialog_form.h"

#include "core/program_windows.h"
#include "core/window_to_front.h"
#include "playlist/playlist_state.h"
#include "playlist/search_dialog.h"
#include "playlist/url_favourites.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvex {

namespace {

constexpr char16_t EnterKey = 13;

QPushButton* NewButton(const QString& caption, const QString& hint, QWidget* parent)
{
    QPushButton* button = NewDialogButton(caption, parent);
    button->setToolTip(hint);
    return button;
}

} // namespace

TOpenURLDialogForm::TOpenURLDialogForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("OpenURLDialogForm"));
    setWindowFlags(Qt::Dialog);
    setWindowTitle(QStringLiteral("Add URL to Playlist"));
    resize(640, 460);
}

// Building before QDialog::setVisible means the grid already exists when showEvent calls FormShow
// to load the favourites into it; hiding builds nothing.
void TOpenURLDialogForm::setVisible(bool visible)
{
    if (visible)
        BuildControls();
    QDialog::setVisible(visible);
}

void TOpenURLDialogForm::BuildControls()
{
    // The group box is made first and every other control follows it, so once it exists the whole
    // set exists. A repeated call from setVisible, FormShow or AddURLToFavourites returns here
    // without making a second set.
    if (FavouriteURLsGroupBox)
        return;
    FavouriteURLsGroupBox = new QGroupBox(QStringLiteral("Favourite URLs:"), this);
    FavouriteURLsStringGrid = new StringGrid(FavouriteURLsGroupBox);
    FavouriteURLsStringGrid->setObjectName(QStringLiteral("FavouriteURLsStringGrid"));
    FavouriteURLsStringGrid->SetEditable(true);
    // A double click adds the station to the playlist; a cell is edited by typing over it, F2
    // or a click on the current cell.
    FavouriteURLsStringGrid->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                             | QAbstractItemView::AnyKeyPressed);
    FavouriteURLsStringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid gets its favourites layout here, before any favourites are loaded into it by
    // FormShow.
    PrepareURLFavouritesGrid(FavouriteURLsStringGrid->Cells());
    FavouriteURLsStringGrid->horizontalHeader()->setStretchLastSection(true);
    // Mouse presses on the grid's cells then pass through eventFilter, which opens the popup menu
    // on a right click.
    FavouriteURLsStringGrid->viewport()->installEventFilter(this);

    AddNewURLButton = NewButton(QStringLiteral("Add New URL to favourites"), QString(), FavouriteURLsGroupBox);
    RemoveURLButton = NewButton(QStringLiteral("Remove URL from favourites"),
                                QStringLiteral("Remove selected from favourites"), FavouriteURLsGroupBox);
    AddToPlaylistButton = NewButton(QStringLiteral("Add Selected To Playlist"),
                                    QStringLiteral("Add Selected To Playlist"), FavouriteURLsGroupBox);
    auto* favouriteButtons = new QHBoxLayout;
    favouriteButtons->addWidget(AddNewURLButton);
    favouriteButtons->addWidget(RemoveURLButton);
    favouriteButtons->addStretch();
    favouriteButtons->addWidget(AddToPlaylistButton);
    auto* favouritesLayout = new QVBoxLayout(FavouriteURLsGroupBox);
    favouritesLayout->addWidget(FavouriteURLsStringGrid);
    favouritesLayout->addLayout(favouriteButtons);

    Label1 = new QLabel(QStringLiteral("URL Examples:"), this);
    Label2 = new QLabel(QStringLiteral("http://music.example.com:8000/stream/song.mp3"), this);
    Label3 = new QLabel(QStringLiteral("http://radio.example.org:8004/listen.pls"), this);
    for (QLabel* label : {Label2, Label3})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    ADDURLtoPLGroupBox = new QGroupBox(QStringLiteral("ADD New URL to Playlist"), this);
    ADDNewURLtoPLLabel = new QLabel(QStringLiteral("Enter new URL:"), ADDURLtoPLGroupBox);
    ADDNewURLtoPLLabeledEdit = new QLineEdit(ADDURLtoPLGroupBox);
    ADDNewURLtoPLLabeledEdit->setObjectName(QStringLiteral("ADDNewURLtoPLLabeledEdit"));
    ADDNewURLtoPLLabel->setBuddy(ADDNewURLtoPLLabeledEdit);
    ADDNEWURLTOPlaylistButton = NewButton(QStringLiteral("ADD to Playlist"), QString(), ADDURLtoPLGroupBox);
    auto* addLayout = new QGridLayout(ADDURLtoPLGroupBox);
    addLayout->addWidget(ADDNewURLtoPLLabel, 0, 0, 1, 2);
    addLayout->addWidget(ADDNewURLtoPLLabeledEdit, 1, 0);
    addLayout->addWidget(ADDNEWURLTOPlaylistButton, 1, 1);

    auto* examples = new QVBoxLayout;
    examples->addWidget(Label1);
    examples->addWidget(Label2);
    examples->addWidget(Label3);
    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1 gives any extra height to the favourites box, while the examples and the
    // add box keep their natural size.
    layout->addWidget(FavouriteURLsGroupBox, 1);
    layout->addLayout(examples);
    layout->addWidget(ADDURLtoPLGroupBox);

    URLListPopupMenu = new QMenu(this);
    URLListPopupMenu->setObjectName(QStringLiteral("URLListPopupMenu"));
    AddSelectedtoPlaylist1 = URLListPopupMenu->addAction(QStringLiteral("Add Selected to Playlist"));
    URLListPopupMenu->addSeparator();
    DeleteSelected1 = URLListPopupMenu->addAction(QStringLiteral("Remove Selected from favourites"));
    URLListPopupMenu->addSeparator();
    AddnewURL1 = URLListPopupMenu->addAction(QStringLiteral("Add New URL to favourites"));

    // The menu entries, the three buttons and a double click share the same handlers, so an action
    // behaves the same wherever it starts.
    connect(AddSelectedtoPlaylist1, &QAction::triggered, this, [this] { AddSelectedtoPlaylist1Click(); });
    connect(DeleteSelected1, &QAction::triggered, this, [this] { DeleteSelected1Click(); });
    connect(AddnewURL1, &QAction::triggered, this, [this] { AddnewURL1Click(); });
    connect(AddToPlaylistButton, &QPushButton::clicked, this, [this] { AddSelectedtoPlaylist1Click(); });
    connect(RemoveURLButton, &QPushButton::clicked, this, [this] { DeleteSelected1Click(); });
    connect(AddNewURLButton, &QPushButton::clicked, this, [this] { AddnewURL1Click(); });
    connect(FavouriteURLsStringGrid, &QAbstractItemView::doubleClicked, this,
            [this] { AddSelectedtoPlaylist1Click(); });
    // A finished cell edit is handed to SetURLFavouriteText with its column and row, so typed
    // cells follow the same rules as AddURLToFavourites.
    connect(&FavouriteURLsStringGrid->Cells(), &StringGridModel::CellEdited, this,
            [this](int col, int row, const QString& text) { FavouriteURLsStringGridSetEditText(col, row, text); });
    connect(ADDNEWURLTOPlaylistButton, &QPushButton::clicked, this, [this] { ADDNEWURLTOPlaylistButtonClick(); });
    // Return in the edit line passes EnterKey into the key handler, which then takes the same path
    // as the Add button.
    connect(ADDNewURLtoPLLabeledEdit, &QLineEdit::returnPressed, this,
            [this] { ADDNewURLtoPLLabeledEditKeyPress(EnterKey); });
}

PlaylistModel& TOpenURLDialogForm::Playlist()
{
    // m_list is set only through SetPlaylist; while it is null, addresses go to the player's
    // playlist from PlayListBox().
    return m_list ? *m_list : PlayListBox();
}

void TOpenURLDialogForm::showEvent(QShowEvent* event)
{
    // The favourites are read from their file on every showing, so any edits made in the grid are
    // replaced by what the file holds.
    FormShow();
    QDialog::showEvent(event);
}

void TOpenURLDialogForm::hideEvent(QHideEvent* event)
{
    // Saving on every hide, including the hide after adding a typed address, keeps the file in
    // step with the grid.
    FormHide();
    QDialog::hideEvent(event);
}

void TOpenURLDialogForm::FormShow()
{
    BuildControls();
    LoadURLFavourites(FavouriteURLsStringGrid->Cells());
}

void TOpenURLDialogForm::FormHide()
{
    SaveURLFavourites();
}

void TOpenURLDialogForm::FavouriteURLsStringGridSetEditText(int Col, int Row, const QString& Value)
{
    SetURLFavouriteText(FavouriteURLsStringGrid->Cells(), Col, Row, Value);
}

void TOpenURLDialogForm::ADDNEWURLTOPlaylistButtonClick()
{
    // The text is read before the edit is cleared, so the dialog reopens with an empty line. An
    // empty text is still passed on to AddTypedURLToPlaylist.
    const QString text = ADDNewURLtoPLLabeledEdit->text();
    ADDNewURLtoPLLabeledEdit->clear();
    AddTypedURLToPlaylist(text, Playlist());
    // Hiding here also triggers hideEvent, which saves the favourites.
    hide();
}

void TOpenURLDialogForm::ADDNewURLtoPLLabeledEditKeyPress(char16_t Key)
{
    // Only EnterKey acts; any other key value is ignored.
    if (Key == EnterKey)
        ADDNEWURLTOPlaylistButtonClick();
}

void TOpenURLDialogForm::AddSelectedtoPlaylist1Click()
{
    AddURLFavouriteToPlaylist(FavouriteURLsStringGrid->Cells(), FavouriteURLsStringGrid->CurrentRow(), Playlist());
}

void TOpenURLDialogForm::DeleteSelected1Click()
{
    RemoveURLFavouriteRow(FavouriteURLsStringGrid->Cells(), FavouriteURLsStringGrid->CurrentRow());
}

void TOpenURLDialogForm::AddnewURL1Click()
{
    StringGrid& grid = *FavouriteURLsStringGrid;
    // Column 1 is the address column, the one AddURLToFavourites fills, in the last row. For
    // example, with 4 rows the editor opens on cell (1, 3).
    grid.SetCurrentCell(1, grid.Cells().Rows() - 1);
    grid.setFocus();
    // Focus is set first so the editor opened on the current cell receives the typing.
    grid.edit(grid.currentIndex());
}

void TOpenURLDialogForm::FavouriteURLsStringGridMouseDown(Qt::MouseButton Button, QPoint GlobalPoint)
{
    if (Button == Qt::RightButton)
        URLListPopupMenu->popup(GlobalPoint + QPoint(0, 20));
}

bool TOpenURLDialogForm::eventFilter(QObject* watched, QEvent* event)
{
    // The null check keeps this filter from touching the grid before it is made. Only presses on
    // the grid's viewport are looked at.
    if (FavouriteURLsStringGrid && watched == FavouriteURLsStringGrid->viewport()
        && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        FavouriteURLsStringGridMouseDown(mouse->button(), mouse->globalPosition().toPoint());
    }
    // The press is not consumed here; the base filter's result decides, so the grid still handles
    // its own selection.
    return QDialog::eventFilter(watched, event);
}

void ShowOpenURLDialog()
{
    // Nothing happens when the dialog was never created.
    if (OpenURLDialogForm)
        BringWindowToFront(*OpenURLDialogForm);
}

void AddURLToFavourites(const QString& Address, const QString& Description)
{
    if (!OpenURLDialogForm)
        return;
    // Showing loads the favourites from their file first, so the new address lands in the freshly
    // loaded grid instead of being overwritten by a later load.
    if (OpenURLDialogForm->isHidden())
        ShowOpenURLDialog();
    // This makes sure the grid exists whatever BringWindowToFront did.
    OpenURLDialogForm->BuildControls();
    StringGridModel& grid = OpenURLDialogForm->FavouriteURLsStringGrid->Cells();
    // The last row is the empty row meant for new entries. For example, with 5 rows the address
    // goes into cell (1, 4) and the description into (2, 4).
    const int row = grid.Rows() - 1;
    // A refused address returns before column 2 is touched, so no description is stored without an
    // address.
    if (!SetURLFavouriteText(grid, 1, row, Address))
        return;
    SetURLFavouriteText(grid, 2, row, Description);
}

} // namespace morvex
