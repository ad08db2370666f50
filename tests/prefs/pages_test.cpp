// The skin and plug-in pages over a temporary program folder: the skins found and what the page
// shows for each kind, the input plug-in entry found by its file, the visualisation memo of the
// delivered plug-in, and the DSP page switching the test DSP plug-in on and off.
#include "core/program_paths.h"
#include "core/settings_records.h"
#include "core/settings_store.h"
#include "engine/dsp_plugin_bridge.h"
#include "plugins/dsp_plugin_activation.h"
#include "plugins/vis_plugin_host.h"
#include "prefs/dsp_plugins_page.h"
#include "prefs/encoder_preferences_page.h"
#include "prefs/extensions_page.h"
#include "prefs/information_page.h"
#include "prefs/information_texts.h"
#include "prefs/input_plugins_page.h"
#include "prefs/plugin_lists.h"
#include "prefs/skin_list.h"
#include "prefs/skins_page.h"
#include "prefs/vis_plugins_page.h"
#include "tests/skin/skin_fixtures.h"
#include "tests/support/clicking.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"
#include "tests/support/test_input_plugins.h"
#include "tests/support/zip_writer.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <set>

namespace morvex::test {
namespace {

QString PluginBuildPath(const QString& file)
{
    return QStringLiteral(MORVEX_TEST_PLUGIN_DIR "/") + file;
}

// Each test gets its own temporary program folder and message recorder as members. SetUp fills the
// settings and the skin folders before the test body runs, and TearDown runs even after a failed
// ASSERT.
class PreferencesPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests read and write the global Options_ values directly, for example
        // Options_SkinToBeLoaded, so every test starts from the values SetDefaultSettings gives.
        SetDefaultSettings();
        ASSERT_TRUE(QDir().mkpath(folder.File("skins")));
        // The compressed-skin check later expects this folder to hold no files once a readme has
        // been read from an archive.
        ASSERT_TRUE(QDir().mkpath(folder.File("tempunzipped/skins")));
    }
    // A test that stops at a failed ASSERT after starting the DSP plug-in would otherwise leave it
    // running for the next test.
    void TearDown() override { ShutdownDSPPlugin(); }

    // Writes the bytes unchanged and makes the parent folders first, so "skins/Blue/readme.txt"
    // can be written into a folder that does not exist yet. A failed ASSERT here only leaves this
    // helper and the test goes on. The QFile closes at the end of the scope, so the text is on
    // disk before the test reads it.
    void WriteText(const QString& relative, const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(folder.File(relative)).path());
        QFile file(folder.File(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // File() turns a name relative to the program folder into a path inside this temporary folder.
    TempProgramFolder folder;
    // Messages the program would show are recorded here; the DSP tests expect none.
    UiRecorder ui;
};

// Four skins are written: two folders, one archive with an upper-case extension and one archive in
// a subfolder. A .txt and a .bmp file must not be listed, so the list holds five rows including
// "Default".
TEST_F(PreferencesPages, SkinListHoldsFolderAndCompressedSkinsButNoOtherFile)
{
    WriteFixtureSkinFolder(folder.File("skins/Blue"));
    WriteText("skins/Blue/readme.txt", "Blue skin\n<b>by someone</b> & friends\n");
    WriteFixtureSkinFolder(folder.File("skins/Plain"));
    QFile::remove(folder.File("skins/Plain/readme.txt")); // a skin without comments
    ASSERT_TRUE(WriteZip(folder.File("skins/Packed.VXS"), {ZipFile("readme.txt", "Packed readme\n")}));
    ASSERT_TRUE(QDir().mkpath(folder.File("skins/sub")));
    // A lower-case .vxs one folder down shows that the search goes into subfolders and that the
    // extension is matched without regard to case.
    ASSERT_TRUE(WriteZip(folder.File("skins/sub/small.vxs"), {ZipFile("morvexskin.ini", "[x]\n")}));
    WriteText("skins/notes.txt", "not a skin");
    WriteText("skins/cover.bmp", "BM");

    // Row 0 is always "Default". The other rows are checked with contains because the test does
    // not fix their order.
    const QStringList paths = FindSkinPaths();
    QStringList items;
    for (int i = 0; i < paths.size(); ++i)
        items << SkinListItemText(paths, i);
    ASSERT_EQ(items.size(), 5) << items.join(", ").toStdString();
    EXPECT_EQ(items[0], "Default");
    for (const char* skin :
         {"skins/Blue/morvexskin.ini", "skins/Plain/morvexskin.ini", "skins/Packed.VXS", "skins/sub/small.vxs"})
        EXPECT_TRUE(items.contains(skin)) << skin;

    // The stored skin is found without regard to case; an unknown one selects "Default".
    EXPECT_EQ(items[StoredSkinIndex(paths, "SKINS/blue/MORVEXSKIN.INI")], "skins/Blue/morvexskin.ini");
    EXPECT_EQ(StoredSkinIndex(paths, "skins/Gone/morvexskin.ini"), 0);

    // Kinds and comments; a readme is plain text, markup and all.
    SkinsPage page(nullptr);
    // Set before FillPage so the page preselects the Blue row, as the next checks expect.
    Options_SkinToBeLoaded.Value = "skins/Blue/morvexskin.ini";
    page.FillPage();
    // The count in the title includes the "Default" row: four skins plus one gives 5.
    EXPECT_EQ(page.GroupBox12->title(), "Available Skins: 5");
    EXPECT_EQ(page.ListBox2->currentItem()->text(), "skins/Blue/morvexskin.ini");
    // findItems(...).value(0) gives nullptr when no row matches, so a wrong name clears the
    // current row instead of crashing.
    auto select = [&](const QString& item) {
        page.ListBox2->setCurrentItem(page.ListBox2->findItems(item, Qt::MatchExactly).value(0));
    };
    select("skins/Packed.VXS");
    EXPECT_EQ(page.Label31->text(), "MORVEX Compressed Skin");
    EXPECT_EQ(page.RichEdit1->toPlainText(), "No comment found."); // no plug-in unpacks it
    select("skins/Blue/morvexskin.ini");
    EXPECT_EQ(page.Label31->text(), "MORVEX Skin");
    EXPECT_EQ(page.RichEdit1->toPlainText(), "Blue skin\n<b>by someone</b> & friends");
    select("skins/Plain/morvexskin.ini");
    EXPECT_EQ(page.RichEdit1->toPlainText(), "No comment found.");
    {
        // The testzip input plug-in is loaded only inside this block. small.vxs is selected first,
        // so Packed.VXS is read right after another archive with the plug-in present.
        TestInputPlugins plugins({"testzip"});
        ASSERT_TRUE(plugins.Loaded());
        select("skins/sub/small.vxs");
        select("skins/Packed.VXS");
        EXPECT_EQ(page.RichEdit1->toPlainText(), "Packed readme");
        // The readme was unpacked only for the moment.
        EXPECT_TRUE(QDir(folder.File("tempunzipped/skins")).entryList(QDir::Files).isEmpty());
    }
    // Closing the page drops the skin paths it gathered.
    page.ClosePage();
    EXPECT_TRUE(page.SkinPathList.isEmpty());
}

TEST_F(PreferencesPages, SkinTypeTexts)
{
    EXPECT_EQ(SkinTypeText(VelmoraAudioPlayerSkinType), "MORVEX Skin");
    EXPECT_EQ(SkinTypeText(VelmoraAudioPlayerCompressedSkinType), "MORVEX Compressed Skin");
    EXPECT_EQ(SkinTypeText(UnknownSkinType), "Unknown Skin Type");
    EXPECT_FALSE(SkinTypeText(AddonPluginSkinType).has_value()); // the page keeps its text
}

// Two test plug-ins load and a third file has no table entry. The loop matches each row by its
// file name, so the expected text does not depend on where a row sits.
TEST_F(PreferencesPages, InputPluginEntryIsFoundByItsFileNotItsPlace)
{
    TestInputPlugins plugins({"testppm", "testzip"});
    ASSERT_TRUE(plugins.Loaded());
    // A plug-in file that does not load is listed by the folder search but has no table entry,
    // so list places and table places differ.
    ASSERT_TRUE(InstallPluginFile(PluginBuildPath("libvxtest_nointerface.so"),
                                  folder.File("inputplugins/libvxinput_broken.so")));
    InputPluginsPage page(nullptr);
    page.FillPage();
    // Three rows: the two loaded plug-ins and the file that does not load.
    ASSERT_EQ(page.ListBox4->count(), 3);
    EXPECT_EQ(page.GroupBox13->title(), "Available Input Plugins: 3");
    for (int row = 0; row < page.ListBox4->count(); ++row) {
        const QString name = page.ListBox4->item(row)->text();
        SCOPED_TRACE(name.toStdString());
        page.ListBox4->setCurrentRow(row);
        // The file without a table entry shows this text; a loaded plug-in shows the description
        // from its own info record.
        QString expected = "Info not available";
        if (name == "libvxinput_testzip.so")
            expected = QString::fromUtf8(plugins.Plugin("testzip")->Plugin->Info->Description);
        else if (name == "libvxinput_testppm.so")
            expected = QString::fromUtf8(plugins.Plugin("testppm")->Plugin->Info->Description);
        EXPECT_EQ(page.LabeledEdit8->text(), expected);
        // Each loaded plug-in shows "1" and the broken file shows "0".
        EXPECT_EQ(page.LabeledEdit9->text(), name.contains("broken") ? "0" : "1");
    }
}

TEST_F(PreferencesPages, VisMemoOfTheDeliveredPlugin)
{
    ASSERT_TRUE(QDir().mkpath(folder.File("visplugins/default")));
    ASSERT_TRUE(QFile::copy(MORVEX_VISPLUGIN_FILE, folder.File("visplugins/default/SoniqueVisTemplates.svp")));
    WriteText("visplugins/broken.SVP", "not a library");
    VisPluginsPage page(nullptr);
    page.FillPage(); // selects the setting's plug-in, the delivered one
    EXPECT_EQ(page.GroupBox9->title(), "Available Visualization Plugins: 2");
    ASSERT_NE(page.ListBox1->currentItem(), nullptr);
    EXPECT_EQ(page.ListBox1->currentItem()->text(), "default/SoniqueVisTemplates.svp");
    EXPECT_EQ(page.LabeledEdit3->text(), "Sonique Visual Plugin");
    EXPECT_EQ(page.LabeledEdit4->text(), "Velmora Audio Player All in One Plugin v4.0");
    EXPECT_EQ(page.LabeledEdit5->text(), "1");
    // The memo lists what the plug-in supports, one "- " line for each feature.
    EXPECT_EQ(page.Memo6->toPlainText(),
              "- WaveForm Data\n- Spectrum Data\n- Player Vis Proc Data\n- Button Clicks Supported");
    EXPECT_FALSE(VisLibraryHandle); // asked, not started

    // A file that does not load shows nothing of the plug-in asked about before.
    page.ListBox1->setCurrentItem(page.ListBox1->findItems("broken.SVP", Qt::MatchExactly).value(0));
    EXPECT_EQ(page.LabeledEdit4->text(), "");
    EXPECT_EQ(page.Memo6->toPlainText(), "- Button Clicks NOT Supported");

    // Clearing resets the text fields to "Info not available", the number field to "0" and the
    // memo to the same text.
    page.ClearVisPluginInfo();
    EXPECT_EQ(page.LabeledEdit3->text(), "Info not available");
    EXPECT_EQ(page.LabeledEdit5->text(), "0");
    EXPECT_EQ(page.Memo6->toPlainText(), "Info not available");
}

// A click on the row that already is current reads it again: after a failed load the file is
// replaced and the same row clicked, without choosing another row first.
TEST_F(PreferencesPages, ClickingTheCurrentRowAgainReadsItAgain)
{
    WriteText("visplugins/broken.SVP", "not a library");
    VisPluginsPage page(nullptr);
    // The page is sized and shown so that the row has an area on screen that a real mouse click
    // can hit. Setting the current item in code does not signal again when that row is already
    // current.
    page.resize(640, 480);
    page.show();
    page.FillPage();
    QListWidgetItem* item = page.ListBox1->findItems("broken.SVP", Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    // The point is taken once; nothing refills the list between the two clicks, so the row stays
    // where it is.
    const QPointF at = page.ListBox1->visualItemRect(item).center();
    auto click = [&] { ClickAt(*page.ListBox1->viewport(), at); };
    click();
    ASSERT_EQ(page.ListBox1->currentItem(), item);
    EXPECT_EQ(page.LabeledEdit4->text(), "");

    // QFile::copy does not overwrite an existing file, so the broken file is removed before the
    // real plug-in is copied under the same name.
    ASSERT_TRUE(QFile::remove(folder.File("visplugins/broken.SVP")));
    ASSERT_TRUE(QFile::copy(MORVEX_VISPLUGIN_FILE, folder.File("visplugins/broken.SVP")));
    click();
    EXPECT_EQ(page.LabeledEdit4->text(), "Velmora Audio Player All in One Plugin v4.0");
}

// The information memos wrap at their width (nothing hides past the right edge), and the help
// page's shortcut table lines up whatever the width of each key's text.
TEST_F(PreferencesPages, InformationMemosWrapAndTheHelpTableLinesUp)
{
    // Each page gets a function that splits its text into lines. The width of 360 is narrow enough
    // that any unwrapped long line would show a horizontal scroll bar.
    for (QString (*text)() : {&AboutText, &FAQText, &HelpText}) {
        InformationPage page([text] { return text().split(u'\n'); }, nullptr);
        page.resize(360, 480);
        page.show();
        page.FillPage();
        // Pending events are handled so the layout is done before the scroll bar's maximum is
        // read. A maximum of 0 means nothing reaches past the right edge.
        QCoreApplication::processEvents();
        EXPECT_EQ(page.Memo->horizontalScrollBar()->maximum(), 0) << text().left(20).toStdString();
    }
    InformationPage help([] { return HelpText().split(u'\n'); }, nullptr);
    help.resize(640, 700);
    help.show();
    help.FillPage();
    QCoreApplication::processEvents();
    // The set gathers the left edge of each shortcut's description. Only one distinct value means
    // every description starts in the same column.
    std::set<int> columns;
    for (const char* what : {"previous song", "pause / resume", "show or hide the equalizer", "this help page"}) {
        const QTextCursor found = help.Memo->document()->find(QString::fromLatin1(what));
        ASSERT_FALSE(found.isNull()) << what;
        QTextCursor start(help.Memo->document());
        // A fresh cursor is placed at the start of the match, because a cursor's rectangle follows
        // its position, and after a find that position is the end of the selection.
        start.setPosition(found.selectionStart());
        columns.insert(help.Memo->cursorRect(start).left());
    }
    EXPECT_EQ(columns.size(), 1u);
}

// The fixed notes of the Extensions and Encoders pages.
TEST_F(PreferencesPages, ExtensionAndEncoderNotes)
{
    // The texts of all labels on both pages are gathered, and each note must match one of them
    // exactly.
    ExtensionsPage extensions(nullptr);
    EncoderPreferencesPage encoders(nullptr);
    QStringList texts;
    for (const QWidget* page : {static_cast<QWidget*>(&extensions), static_cast<QWidget*>(&encoders)})
        for (const QLabel* label : page->findChildren<QLabel*>())
            texts << label->text();
    for (const char* note :
         {"*Note 1: This method of associating file extensions does not work on one other operating system.",
          "*Note 2: On that operating system, associate the extensions in its own file settings instead.",
          "*Note: Try a lower Input Bits value if encoder doesn't work.", "NOT YET available for linux",
          "*Note: On another operating system the encoder programs go into the player's own folder."})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(note))) << note;
}

// Only the name is checked: "a.svp" is never written, and the extension matches without regard to
// case while ".svpx" does not match.
TEST_F(PreferencesPages, StartingAPluginWithoutTheVisExtensionIsRefused)
{
    WriteText("visplugins/other/plugin.svpx", "x");
    EXPECT_FALSE(HasVisPluginExtension(folder.File("visplugins/other/plugin.svpx")));
    EXPECT_TRUE(HasVisPluginExtension(folder.File("visplugins/a.svp")));
    EXPECT_TRUE(HasVisPluginExtension(folder.File("visplugins/a.SvP")));
}

// The test DSP plug-in is installed into the DSP folder. The list holds "None" and then the file.
// Choosing row 1 loads the plug-in, stores its name, turns the DSP state on and shows its
// description.
TEST_F(PreferencesPages, DSPPageStartsTheChosenPluginAndNoneStopsIt)
{
    ASSERT_TRUE(InstallPluginFile(PluginBuildPath("libvxdsp_test.so"), DSPPluginFolder() + "libvxdsp_test.so"));
    DSPPluginsPage page(nullptr);
    page.FillPage();
    ASSERT_EQ(page.ListBox3->count(), 2);
    EXPECT_EQ(page.ListBox3->item(0)->text(), "None");
    EXPECT_EQ(page.ListBox3->item(1)->text(), "libvxdsp_test.so");
    EXPECT_EQ(page.ListBox3->currentRow(), 0); // the setting is "None"
    EXPECT_EQ(page.GroupBox15->title(), "Available DSP Plugins: 2");

    page.ListBox3->setCurrentRow(1);
    ASSERT_EQ(DSPPluginTable.Count, 1);
    EXPECT_TRUE(DSPPluginBridgeHasPlugin());
    EXPECT_EQ(Options_VXDSPCurrentPluginName.Value, "libvxdsp_test.so");
    EXPECT_TRUE(Options_LastVXDSPState.Value);
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_DSPPluginEnabled);
    EXPECT_EQ(page.LabeledEdit1->text(), "Test DSP: negate and halve");
    EXPECT_EQ(page.LabeledEdit2->text(), "12");

    // A refill finds the running plug-in selected and shows it.
    page.FillPage();
    EXPECT_EQ(page.ListBox3->currentRow(), 1);
    EXPECT_EQ(page.LabeledEdit1->text(), "Test DSP: negate and halve");

    // Choosing "None" unloads the plug-in and turns the DSP state off. The call log that the test
    // plug-in keeps in its folder must end with "Quit" as its last non-empty line.
    page.ListBox3->setCurrentRow(0);
    EXPECT_EQ(DSPPluginTable.Count, 0);
    EXPECT_FALSE(DSPPluginBridgeHasPlugin());
    EXPECT_EQ(Options_VXDSPCurrentPluginName.Value, "None");
    EXPECT_FALSE(Options_LastVXDSPState.Value);
    EXPECT_EQ(page.LabeledEdit1->text(), "Info NOT available");
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(QString::fromUtf8(ReadAll(DSPPluginFolder() + "dsp_calls.log")).split(u'\n', Qt::SkipEmptyParts).last(),
              "Quit");
}

// With no plug-in installed only "None" is listed. Clearing the row and then choosing row 0 makes
// the selection change to "None" while nothing is loaded, and this must load nothing and show no
// message.
TEST_F(PreferencesPages, DSPPageWithNoPluginHoldsOnlyNone)
{
    DSPPluginsPage page(nullptr);
    page.FillPage();
    ASSERT_EQ(page.ListBox3->count(), 1);
    page.ListBox3->setCurrentRow(-1);
    page.ListBox3->setCurrentRow(0);
    EXPECT_EQ(DSPPluginTable.Count, 0);
    EXPECT_TRUE(ui->messages.empty());
}

} // namespace
} // namespace morvex::test
