// The freedb settings window; see freedb_interface_form.h.
#include "cddb/freedb_interface_form.h"

#include "cddb/cd_entry_edit_form.h"
#include "cddb/cddb_connect.h"
#include "cddb/cddb_dialog_callbacks.h"
#include "cddb/cddb_multiple_matches_form.h"
#include "cddb/current_cd_lookup.h"
#include "cddb/freedb_http.h"
#include "cddb/freedb_servers.h"
#include "cddb/local_cddb.h"
#include "cddb/xmcd_text.h"
#include "core/program_identity.h"
#include "core/program_windows.h"
#include "core/settings_records.h"
#include "core/ui_service.h"
#include "core/window_to_front.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace morvex {

namespace {

// The one-lookup-at-a-time flag; only CDLookupScope sets and clears it.
bool g_lookupRunning = false;

// A disc with a magnifier, drawn without fonts.
QPixmap SearchPicture()
{
    // A 48 by 48 transparent picture: a disc with its hole centred at (20,20), and a green ring at
    // (30,30) with a handle running to the lower right corner.
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 2));
    painter.setBrush(QColor(200, 200, 210));
    painter.drawEllipse(QPointF(20, 20), 17, 17);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(20, 20), 4, 4);
    painter.setPen(QPen(QColor(0, 140, 0), 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(30, 30), 8, 8);
    painter.drawLine(QPointF(36, 36), QPointF(45, 45));
    return picture;
}

// The window as it shows a request waiting: its status text, the search held back, and the
// window up for as long as the wait when it was hidden. Everything is put back afterwards.
class WaitShown {
public:
    // The previous status text and visibility are captured before anything changes, so the
    // destructor can restore them.
    WaitShown(TFreeDBInterfaceForm& form, const QString& status)
        : m_form(form), m_status(form.Label1->text()), m_wasShown(form.isVisible())
    {
        m_form.Label1->setText(status);
        m_form.SearchfreedbButton->setEnabled(false);
        if (!m_wasShown)
            BringWindowToFront(m_form);
    }
    // Runs also when the submission raises, such as CDDBCancelled. It hides the window only if the
    // wait itself showed it, and re-enables the search button unconditionally rather than
    // restoring its earlier state.
    ~WaitShown()
    {
        if (!m_wasShown)
            m_form.hide();
        m_form.SearchfreedbButton->setEnabled(true);
        m_form.Label1->setText(m_status);
    }
    // A copy would run the restoring destructor twice.
    WaitShown(const WaitShown&) = delete;
    WaitShown& operator=(const WaitShown&) = delete;

private:
    TFreeDBInterfaceForm& m_form;
    QString m_status;
    bool m_wasShown;
};

} // namespace

// The client is a QObject child of this window, so the window owns it; it is the program's single
// client.
TFreeDBInterfaceForm::TFreeDBInterfaceForm(QWidget* parent) : QDialog(parent), m_cddbComponent(new TCDDBConnect(this))
{
    PrepareProgramWindow(*this, QStringLiteral("FreeDBInterfaceForm"));
    setWindowTitle(QStringLiteral("Retrieve CD Information"));

    GroupBox1 = new QGroupBox(QStringLiteral("Retrieve CD information"), this);
    Image1 = new QLabel(GroupBox1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(SearchPicture());
    SearchfreedbButton = new QPushButton(QStringLiteral("Search freedb"), GroupBox1);
    SearchfreedbButton->setObjectName(QStringLiteral("SearchfreedbButton"));
    SearchfreedbButton->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Cancel"), GroupBox1);
    Button2->setObjectName(QStringLiteral("Button2"));
    GroupBox3 = new QGroupBox(QStringLiteral("freedb status:"), GroupBox1);
    Label1 = new QLabel(QStringLiteral("Ready"), GroupBox3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    auto* status = new QVBoxLayout(GroupBox3);
    status->addWidget(Label1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(SearchfreedbButton);
    buttons->addWidget(Button2);
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(Image1, 0, Qt::AlignTop);
    row->addLayout(buttons, 1);
    auto* inner = new QVBoxLayout(GroupBox1);
    inner->addLayout(row);
    inner->addWidget(GroupBox3);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1, 1);
    layout->addWidget(StatusBar1);
    resize(320, 200);

    // Every request of the program's client goes to the server chosen in the settings, also one
    // that does not start from this window (a re-submission from the file information).
    m_cddbComponent->BeforeRequest = [](TCDDBConnect& client) {
        // When no server is chosen, the client keeps whatever server it was last set to.
        if (const freedbServerStructure* server = CurrentFreedbServer())
            SetCDDBComponentServerVariables(client, *server);
    };
    // Cancel stays usable while a request waits, and ends the wait.
    m_cddbComponent->CancelWidget = Button2;

    connect(SearchfreedbButton, &QPushButton::clicked, this, [this] { SearchfreedbButtonClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

// Sets the server before the status text is built, so the address shown is the one the request
// goes to; BeforeRequest sets it again for each request.
TCDDBConnect& TFreeDBInterfaceForm::ClientOnChosenServer()
{
    TCDDBConnect& client = CDDBComponent();
    if (const freedbServerStructure* server = CurrentFreedbServer())
        SetCDDBComponentServerVariables(client, *server);
    return client;
}

// A cancelled wait closes the window as not found. An error leaves it open, with m_cdFound as it
// was. A finished query closes it as accepted, even when nothing was found, after writing any
// found entry to the local database.
void TFreeDBInterfaceForm::SearchfreedbButtonClick()
{
    TCDDBConnect& client = ClientOnChosenServer();
    Label1->setText(QStringLiteral("Searching ") + client.ServerAddress);
    bool found = false;
    try {
        found = client.QueryCDDB(CurrentCDDBEntry);
    } catch (const CDDBCancelled&) {
        reject();
        return;
    } catch (const CDDBError& error) {
        ShowMessage(error.Text()); // the window stays open; the last result stands
        return;
    } catch (const std::exception& error) {
        ShowMessage(QString::fromLocal8Bit(error.what()));
        return;
    }
    if (found)
        WriteLocalCDDBEntry(client, CurrentCDDBEntry);
    m_cdFound = found;
    done(QDialog::Accepted);
}

bool TFreeDBInterfaceForm::SubmitWithWait(TCDDBEntry& Entry)
{
    TCDDBConnect& client = ClientOnChosenServer();
    const WaitShown wait(*this, QStringLiteral("Submitting to ") + client.ServerAddress);
    return client.SubmitCDDBEntry(Entry);
}

// CancelCDDBRequest does nothing when no request waits, so this is also the plain Cancel button.
void TFreeDBInterfaceForm::Button2Click()
{
    CancelCDDBRequest(); // a search waiting for the server ends at once
    reject();
}

// Every way of closing without success, whether Escape, Cancel or a cancelled request, passes
// through here and clears the result.
void TFreeDBInterfaceForm::reject()
{
    m_cdFound = false;
    QDialog::reject();
}

// Claims the flag only when it is free. A scope that finds it taken shows a message, and its
// destructor leaves the flag alone, so the running lookup keeps its claim.
CDLookupScope::CDLookupScope() : m_claimed(!g_lookupRunning)
{
    if (m_claimed)
        g_lookupRunning = true;
    else
        ShowMessage(QStringLiteral("A CD lookup is already running; please wait until it has ended."));
}

CDLookupScope::~CDLookupScope()
{
    if (m_claimed)
        g_lookupRunning = false;
}

// The query runs on the window's own client, not on Client; only Client's local paths are carried
// over. Entry is copied into the shared entry unless it is that entry, and copied back only on
// success. The function returns false when the window is missing or the client information cannot
// be set.
bool RunFreedbSearch(TCDDBConnect& Client, TCDDBEntry& Entry)
{
    if (!FreeDBInterfaceForm)
        return false;
    TCDDBConnect& component = FreeDBInterfaceForm->CDDBComponent();
    if (!SetFreedbClientInfo(component, QString::fromLatin1(ProgramProductName), QString::fromLatin1(ProgramVersion),
                             Options_freedbUserEmail.Value))
        return false;
    component.LocalCDDBPath = Client.LocalCDDBPath;
    component.LocalCDArtWorkPath = Client.LocalCDArtWorkPath;
    if (&Entry != &CurrentCDDBEntry)
        CurrentCDDBEntry = Entry;
    Ui().ExecModal(*FreeDBInterfaceForm);
    const bool found = FreeDBInterfaceForm->CDFound();
    if (found && &Entry != &CurrentCDDBEntry)
        Entry = CurrentCDDBEntry;
    return found;
}

// Only the window's own client gets the wait display; any other client submits directly, with no
// window shown.
bool RunFreedbSubmission(TCDDBConnect& Client, TCDDBEntry& Entry)
{
    if (FreeDBInterfaceForm && &Client == &FreeDBInterfaceForm->CDDBComponent())
        return FreeDBInterfaceForm->SubmitWithWait(Entry);
    return Client.SubmitCDDBEntry(Entry);
}

// Both callbacks are replaced; a lookup made before this ends without success.
void InstallCDDBDialogs()
{
    CDDBDialogCallbacks.ShowCDEntryEditor = ShowCDEntryEditor;
    CDDBDialogCallbacks.ShowMultipleMatches = ShowMultipleMatches;
}

} // namespace morvex
