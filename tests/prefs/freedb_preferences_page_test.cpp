// The "freedb Options" page as a widget: the server list, its limits, Enter storing a field (also
// typed key by key into the server box, across closing and opening the page's dialog), the
// e-mail rule, and "Get Servers List".
#include "prefs/freedb_preferences_page.h"

#include "tests/prefs/prefs_test_support.h"

#include "cddb/freedb_server_list.h"
#include "core/settings_records.h"
#include "tests/support/recording_ui_service.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace morvex::test {
namespace {

// Fixture that loads the default server list of 12 entries, selects server 2 and stores an e-mail
// address with an '@'.
class FreedbPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetServerListFromLines(DefaultServerLines());
        Options_freedbLastUsedServer.Value = 2;
        Options_freedbUserEmail.Value = "me@example.org";
        page = std::make_unique<FreedbPreferencesPage>(&parent);
    }
    void TearDown() override
    {
        page.reset();
        // The list, the fetch hook set by the "Get Servers" test and each changed setting go back
        // to their defaults, because they are globals shared across tests.
        freedbServers = {};
        FreedbSitesRequest = nullptr;
        Options_freedbLastUsedServer.Value = 0;
        Options_freedbUserEmail.Value = Options_freedbUserEmail.Default;
        Options_UsefreedbSupportState.Value = Options_UsefreedbSupportState.Default;
    }
    UiRecorder ui;
    // Parent that TypeEnterAndReopen closes and opens again around the page.
    QDialog parent; // the preferences dialog's part
    std::unique_ptr<FreedbPreferencesPage> page;
};

TEST_F(FreedbPageTest, ShowsAndEditsTheSelectedServer)
{
    EXPECT_EQ(page->freedbServerAddressComboBox->count(), 12);
    EXPECT_EQ(page->freedbServerAddressComboBox->currentText(), freedbServers.Servers[2].ServerName);
    EXPECT_EQ(page->freedbServerPortEdit->text(), "80");
    EXPECT_EQ(page->freedbServerPathEdit->text(), "/~cddb/cddb.cgi");
    EXPECT_EQ(page->freedbServerTypeComboBox->currentText(), "http");
    // As with the other fields, leaving without Enter leaves the stored port at "80"; Enter stores
    // it.
    TypeAndLeave(page->freedbServerPortEdit, "8080");
    EXPECT_EQ(freedbServers.Servers[2].Port, "80");
    TypeAndPressEnter(page->freedbServerPortEdit, "8880");
    EXPECT_EQ(freedbServers.Servers[2].Port, "8880");
    TypeAndPressEnter(*page->freedbServerAddressComboBox, "mine.example.org");
    EXPECT_EQ(freedbServers.Servers[2].ServerName, "mine.example.org");
    EXPECT_EQ(page->freedbServerAddressComboBox->itemText(2), "mine.example.org");
    // The stored line starts with name, type, port and path; only its first 34 characters are
    // compared.
    EXPECT_EQ(CurrentServerLines()[2].left(34), "mine.example.org http 8880 /~cddb/");

    // Flips the box, then calls its handler directly; the setting must follow the box.
    page->CheckBox2->setChecked(!Options_UsefreedbSupportState.Value);
    page->CheckBox2Click();
    EXPECT_EQ(Options_UsefreedbSupportState.Value, page->CheckBox2->isChecked());
}

// Enter in the server box keeps the typed address in the list and in the entry in use, which the
// client's requests go to; so does the first address given to a new server.
TEST_F(FreedbPageTest, TypedAddressIsKeptWithEnterAcrossClosing)
{
    // A rename keeps the count at 12, and the entry in use that requests go to is the renamed one.
    ASSERT_TRUE(TypeEnterAndReopen(parent, *page->freedbServerAddressComboBox, "127.0.0.5"));
    EXPECT_EQ(freedbServers.Count, 12);
    EXPECT_EQ(freedbServers.Servers[2].ServerName, "127.0.0.5");
    ASSERT_NE(CurrentFreedbServer(), nullptr);
    EXPECT_EQ(CurrentFreedbServer()->ServerName, "127.0.0.5");
    EXPECT_EQ(page->freedbServerAddressComboBox->currentText(), "127.0.0.5");
    EXPECT_EQ(page->freedbServerAddressComboBox->itemText(2), "127.0.0.5");

    // The new server gets index 12 and the default port "80". Renaming it leaves the earlier
    // rename at index 2 as it was.
    page->NewServerButton->click();
    ASSERT_TRUE(TypeEnterAndReopen(parent, *page->freedbServerAddressComboBox, "127.0.0.6"));
    EXPECT_EQ(freedbServers.Count, 13);
    EXPECT_EQ(freedbServers.Servers[12].ServerName, "127.0.0.6");
    EXPECT_EQ(freedbServers.Servers[12].Port, "80");
    EXPECT_EQ(page->freedbServerAddressComboBox->currentIndex(), 12);
    EXPECT_EQ(page->freedbServerAddressComboBox->itemText(12), "127.0.0.6");
    EXPECT_EQ(freedbServers.Servers[2].ServerName, "127.0.0.5");
}

TEST_F(FreedbPageTest, NewAndRemoveServerKeepTheirLimits)
{
    // A new server shows placeholder name and location texts.
    page->NewServerButton->click();
    EXPECT_EQ(freedbServers.Count, 13);
    EXPECT_EQ(page->freedbServerAddressComboBox->currentText(), "Enter freedb server name");
    EXPECT_EQ(page->freedbServerLocationEdit->text(), "Random freedb server");
    while (freedbServers.Count < 100)
        page->NewServerButton->click();
    // The list is capped at 100 servers and holds at least 1; Reset gives back the 12 defaults.
    page->NewServerButton->click();
    EXPECT_EQ(freedbServers.Count, 100);
    while (freedbServers.Count > 1)
        page->RemoveServerButton->click();
    page->RemoveServerButton->click();
    EXPECT_EQ(freedbServers.Count, 1);
    EXPECT_EQ(page->freedbServerAddressComboBox->count(), 1);
    page->ResetServersButton->click();
    EXPECT_EQ(page->freedbServerAddressComboBox->count(), 12);
}

TEST_F(FreedbPageTest, EmailNeedsAnAtSign)
{
    // An address without '@' is refused on leaving, and the field shows the stored address again.
    // An address with '@' is stored on leaving, with no Enter needed.
    TypeAndLeave(page->EmailSubmitEdit, "nobody");
    EXPECT_EQ(page->EmailSubmitEdit->text(), "me@example.org");
    TypeAndLeave(page->EmailSubmitEdit, "new@example.org");
    EXPECT_EQ(Options_freedbUserEmail.Value, "new@example.org");
    page->EmailSubmitEdit->setText("x");
    // Setting the text and then focusing the field makes "x" the value to fall back to. Since "x"
    // has no '@' either, leaving with "y" shows the setting's default instead.
    Focus(page->EmailSubmitEdit, true); // remembers "x"
    TypeAndLeave(page->EmailSubmitEdit, "y");
    EXPECT_EQ(page->EmailSubmitEdit->text(), Options_freedbUserEmail.Default);
}

TEST_F(FreedbPageTest, GetServersListShowsTheFetchedList)
{
    // The fake reply is a status line, two server lines and a lone "." that ends the list.
    FreedbSitesRequest = [](const freedbServerStructure&) {
        return QStringList{"210 Ok", "a.example.org http 80 /c N1 E1 A", "b.example.org http 81 /c N1 E1 B", "."};
    };
    page->GetServersButton->click();
    // The fetched list replaces the 12 defaults, its first server is selected, and only the status
    // line is shown as a message.
    EXPECT_EQ(page->freedbServerAddressComboBox->count(), 2);
    EXPECT_EQ(page->freedbServerAddressComboBox->currentText(), "a.example.org");
    EXPECT_EQ(ui->MessageTexts(), QStringList({"210 Ok"}));
}

} // namespace
} // namespace morvex::test
