// The "freedb Options" page; see freedb_preferences_page.h.
#include "prefs/freedb_preferences_page.h"

#include "prefs/entry_list_editing.h"
#include "prefs/page_widgets.h"

#include "cddb/cddb_hooks.h"
#include "cddb/freedb_server_list.h"
#include "core/settings_records.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvex {

// Uses a single group box with a grid whose rows are added in order through rows. FillPage runs
// last, after the helper, the connections and the hook exist. Filling the server list shows the
// chosen server in the fields and stores its index.
FreedbPreferencesPage::FreedbPreferencesPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FreedbPreferencesPage"));
    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("freedb Options"), this);
    outer->addWidget(group);
    auto* grid = new QGridLayout(group);
    PageGridRows rows{*grid, group};

    CheckBox2 = Named(new QCheckBox(QStringLiteral("Use freedb Support"), group), "CheckBox2");
    grid->addWidget(CheckBox2, rows.row++, 0, 1, 3);
    EmailSubmitEdit = Named(new QLineEdit(group), "EmailSubmitEdit");
    EmailSubmitEdit->setToolTip(QStringLiteral(
        "Enter your e-mail address here in order to be informed for errors  that concern your freedb activity"));
    rows.Add(QStringLiteral("User Login E-mail "), EmailSubmitEdit);

    freedbServerAddressComboBox = Named(new QComboBox(group), "freedbServerAddressComboBox");
    freedbServerAddressComboBox->setEditable(true);
    // Editable so that a server name can be typed in place. NoInsert keeps Enter from adding an
    // item, since entries come only from New Server and names change only through RenameInUse.
    freedbServerAddressComboBox->setInsertPolicy(QComboBox::NoInsert);
    freedbServerTypeComboBox = Named(new QComboBox(group), "freedbServerTypeComboBox");
    // "http" is the only type offered. Index 0 therefore means HTTP, and anything else is read as
    // CDDBP when stored.
    freedbServerTypeComboBox->addItem(QStringLiteral("http"));
    freedbServerPortEdit = Named(new QLineEdit(group), "freedbServerPortEdit");
    freedbServerPathEdit = Named(new QLineEdit(group), "freedbServerPathEdit");
    freedbServerLatitudeEdit = Named(new QLineEdit(group), "freedbServerLatitudeEdit");
    freedbServerLongitudeEdit = Named(new QLineEdit(group), "freedbServerLongitudeEdit");
    freedbServerLocationEdit = Named(new QLineEdit(group), "freedbServerLocationEdit");
    NewServerButton = PageButton(group, "NewServerButton", QStringLiteral("New Server"));
    RemoveServerButton = PageButton(group, "RemoveServerButton", QStringLiteral("Remove Server"));
    ResetServersButton = PageButton(group, "ResetServersButton", QStringLiteral("Reset Server List"));
    GetServersButton = PageButton(group, "GetServersButton", QStringLiteral("Get Servers List"));
    // The count is capped at MaxFreedbServers so that Servers[] is never indexed beyond it. The
    // results of add and remove go to the helper, which treats -1 as nothing done.
    m_servers = std::make_unique<EntryListEditing>(
        *freedbServerAddressComboBox,
        EntryListActions{[] { return int(std::min(freedbServers.Count, MaxFreedbServers)); },
                         [](int index) { return freedbServers.Servers[size_t(index)].ServerName; },
                         [] { return int(AddServer()); }, [](int index) { return int(RemoveServer(index)); },
                         [this] { FreedbServerAddressComboBoxClick(); }});
    rows.Add(QStringLiteral("Server:"), freedbServerAddressComboBox, NewServerButton);
    rows.Add(QStringLiteral("Type:"), freedbServerTypeComboBox, RemoveServerButton);
    rows.Add(QStringLiteral("Port:"), freedbServerPortEdit, ResetServersButton);
    rows.Add(QStringLiteral("Path:"), freedbServerPathEdit, GetServersButton);
    rows.Add(QStringLiteral("Latitude:"), freedbServerLatitudeEdit);
    rows.Add(QStringLiteral("Longitude:"), freedbServerLongitudeEdit);
    rows.Add(QStringLiteral("Location:"), freedbServerLocationEdit);
    grid->addWidget(new QLabel(QStringLiteral("Note : cddbp servers are NOT supported..."), group), rows.row++, 0, 1,
                    3);
    auto* why = new QLabel(QStringLiteral("Why freedb? freedb looks up the titles of an audio CD by its disc id, so "
                                          "the tracks of a disc show their artist, album and song names."),
                           group);
    why->setWordWrap(true);
    grid->addWidget(why, rows.row++, 0, 1, 3);
    grid->setRowStretch(rows.row, 1);

    // The server box's Enter is seen at the combo box itself (entry_list_editing.h).
    for (QWidget* field :
         {static_cast<QWidget*>(freedbServerAddressComboBox), static_cast<QWidget*>(freedbServerPortEdit),
          static_cast<QWidget*>(freedbServerPathEdit), static_cast<QWidget*>(freedbServerLatitudeEdit),
          static_cast<QWidget*>(freedbServerLongitudeEdit), static_cast<QWidget*>(freedbServerLocationEdit),
          static_cast<QWidget*>(EmailSubmitEdit)})
        field->installEventFilter(this);

    connect(freedbServerAddressComboBox, &QComboBox::activated, this, [this] { FreedbServerAddressComboBoxClick(); });
    connect(freedbServerTypeComboBox, &QComboBox::activated, this,
            [this] { StoreServerFromControls(Options_freedbLastUsedServer.Value); });
    connect(NewServerButton, &QPushButton::clicked, this, [this] { NewServerButtonClick(); });
    connect(RemoveServerButton, &QPushButton::clicked, this, [this] { RemoveServerButtonClick(); });
    connect(ResetServersButton, &QPushButton::clicked, this, [this] { ResetServersButtonClick(); });
    connect(GetServersButton, &QPushButton::clicked, this, [this] { GetServersButtonClick(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });

    // The hook holds one handler: assigning it replaces any earlier one, and the destructor clears
    // it.
    CDDBHooks.ServerListReplaced = [this] { ShowServerList(); };
    FillPage();
}

FreedbPreferencesPage::~FreedbPreferencesPage()
{
    // Cleared so that a later server-list replacement does not call ShowServerList on a destroyed
    // page.
    CDDBHooks.ServerListReplaced = nullptr;
}

void FreedbPreferencesPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each show reloads the e-mail, the check box and the server list from the settings, replacing
    // any unstored edits.
    FillPage();
}

void FreedbPreferencesPage::FillPage()
{
    EmailSubmitEdit->setText(Options_freedbUserEmail.Value);
    CheckBox2->setChecked(Options_UsefreedbSupportState.Value);
    ShowServerList();
}

void FreedbPreferencesPage::ShowServerList()
{
    m_servers->Fill(Options_freedbLastUsedServer.Value);
}

void FreedbPreferencesPage::FreedbServerAddressComboBoxClick()
{
    const int index = freedbServerAddressComboBox->currentIndex();
    // The same cap as the helper's count guards the array index. An out-of-range index changes
    // neither the fields nor Options_freedbLastUsedServer.
    if (index < 0 || index >= std::min(freedbServers.Count, MaxFreedbServers))
        return;
    const freedbServerStructure& server = freedbServers.Servers[size_t(index)];
    // The type list holds only "http": a cddbp server shows no type.
    freedbServerTypeComboBox->setCurrentIndex(server.ServerType == TServerType1::HTTP ? 0 : -1);
    freedbServerPortEdit->setText(server.Port);
    freedbServerPathEdit->setText(server.CGIPath);
    freedbServerLatitudeEdit->setText(server.Latitude);
    freedbServerLongitudeEdit->setText(server.Longitude);
    freedbServerLocationEdit->setText(server.Description);
    // Remembered so that Enter in any server field stores into this server.
    Options_freedbLastUsedServer.Value = index;
}

void FreedbPreferencesPage::StoreServerFromControls(int Index)
{
    // A negative index means no server is in use, so nothing is stored.
    if (Index < 0)
        return;
    freedbServerStructure server;
    server.ServerName = freedbServerAddressComboBox->currentText();
    // A server shown with no type (index -1, a cddbp entry) is stored back as CDDBP. Its type
    // therefore survives an Enter pressed in another field.
    server.ServerType = freedbServerTypeComboBox->currentIndex() == 0 ? TServerType1::HTTP : TServerType1::CDDBP;
    server.Port = freedbServerPortEdit->text();
    server.CGIPath = freedbServerPathEdit->text();
    server.Latitude = freedbServerLatitudeEdit->text();
    server.Longitude = freedbServerLongitudeEdit->text();
    server.Description = freedbServerLocationEdit->text();
    StoreServer(Index, server);
}

void FreedbPreferencesPage::NewServerButtonClick()
{
    m_servers->AddEntry();
}

void FreedbPreferencesPage::RemoveServerButtonClick()
{
    m_servers->RemoveCurrent();
}

void FreedbPreferencesPage::ResetServersButtonClick()
{
    // The combo box is not refilled here. Within this page, only FillPage and the
    // ServerListReplaced hook call ShowServerList.
    SetServerListFromLines(DefaultServerLines());
}

void FreedbPreferencesPage::GetServersButtonClick()
{
    LoadfreedbServersFromInternet();
}

void FreedbPreferencesPage::CheckBox2Click()
{
    // The setting is stored on each click; there is nothing to confirm.
    Options_UsefreedbSupportState.Value = CheckBox2->isChecked();
}

void FreedbPreferencesPage::EmailSubmitEditEnter()
{
    // The text held when the field gains focus becomes the fallback for an invalid edit.
    m_rememberedEmail = EmailSubmitEdit->text();
}

void FreedbPreferencesPage::EmailSubmitEditExit()
{
    // Only the presence of an '@' is checked. A text without one is replaced by the focus-in text
    // when that has one, else by the setting's default. The result is stored either way, so
    // leaving the field always writes the setting.
    if (!EmailSubmitEdit->text().contains(QLatin1Char('@'))) {
        EmailSubmitEdit->setText(m_rememberedEmail.contains(QLatin1Char('@')) ? m_rememberedEmail
                                                                              : Options_freedbUserEmail.Default);
    }
    Options_freedbUserEmail.Value = EmailSubmitEdit->text();
}

bool FreedbPreferencesPage::eventFilter(QObject* watched, QEvent* event)
{
    // The e-mail field is handled first, so its Enter never stores a server and is never eaten.
    if (watched == EmailSubmitEdit) {
        if (event->type() == QEvent::FocusIn)
            EmailSubmitEditEnter();
        else if (event->type() == QEvent::FocusOut || IsEnterKey(event, QEvent::KeyRelease))
            EmailSubmitEditExit();
        return QWidget::eventFilter(watched, event);
    }
    // Any Enter press in a server field stores all the server fields into the server last shown.
    if (IsEnterKey(event, QEvent::KeyPress)) {
        const int current = Options_freedbLastUsedServer.Value;
        const bool address = watched == freedbServerAddressComboBox;
        // The address item takes the typed name before the server is stored, so the list and the
        // stored server agree.
        if (address)
            m_servers->RenameInUse(current);
        StoreServerFromControls(current);
        // Only the address box's Enter is eaten, which keeps the combo box from acting on it. The
        // server fields are not put back when they lose focus.
        return address;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace morvex
