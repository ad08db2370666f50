// The preferences dialog in the running program: every page entry of the main window's
// right-click menu and every other caller opens it at its page with the page's node selected
// (each page saved as a picture in the test's output folder); the tree's group nodes leave the
// page alone; an option changed there reaches the settings file when the program closes;
// "Load Skin" repaints the main window in a skin the test wrote; and the dialog's hook goes with
// it.
#include "core/program_paths.h"
#include "core/settings_records.h"
#include "core/settings_store.h"
#include "plugins/dsp_plugin_activation.h"
#include "plugins/plugins_hooks.h"
#include "plugins/vis_plugin_host.h"
#include "prefs/audio_library_page.h"
#include "prefs/general_options_page.h"
#include "prefs/information_page.h"
#include "prefs/preferences_dialog_form.h"
#include "prefs/preferences_page_tree.h"
#include "prefs/skins_page.h"
#include "prefs/vis_plugins_page.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_loader.h"
#include "tests/skin/skin_fixtures.h"
#include "tests/support/test_files.h"
#include "tests/windows/running_program.h"
#include "windows/deck_form.h"
#include "windows/equalizer_form.h"
#include "windows/keyboard_shortcuts.h"
#include "windows/preferences_calls.h"
#include "windows/visuals_screen_form.h"
#include "windows/windows_hooks.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace morvex::test {
namespace {

// The entries of a menu and its submenus that name a page node of the tree.
std::vector<QAction*> PageEntries(const QMenu& Menu)
{
    std::vector<QAction*> entries;
    for (QAction* action : Menu.actions()) {
        if (action->menu()) {
            for (QAction* inner : PageEntries(*action->menu()))
                entries.push_back(inner);
            continue;
        }
        for (const PreferencesPageNode& node : PreferencesPageTree)
            if (node.Page >= 0 && action->text() == QString::fromUtf8(node.Text))
                entries.push_back(action);
    }
    return entries;
}

int ShownPage()
{
    return PreferencesDialogForm->Notebook1->currentIndex();
}

QString SelectedNode()
{
    const QTreeWidgetItem* item = PreferencesDialogForm->TreeView1->currentItem();
    return item ? item->text(0) : QString();
}

int CountPixels(const QImage& Image, QRgb Colour)
{
    int count = 0;
    const QImage rgb = Image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            count += (rgb.pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF);
    return count;
}

TEST(PreferencesDialog, EveryMenuEntryOpensItsPage)
{
    RunningProgram program;
    ASSERT_TRUE(PreferencesDialogForm && DeckForm && DeckForm->PopupMenu1);
    EXPECT_EQ(PreferencesDialogForm->windowTitle(), "MORVEX Preferences Dialog");
    EXPECT_FALSE(PreferencesDialogForm->isVisible());
    const std::vector<QAction*> entries = PageEntries(*DeckForm->PopupMenu1);
    ASSERT_EQ(entries.size(), 16u);
    const QString shots = QStringLiteral(MORVEX_PREFS_SCREENSHOT_DIR);
    QDir().mkpath(shots);
    for (QAction* entry : entries) {
        int page = -1;
        for (const PreferencesPageNode& node : PreferencesPageTree)
            if (entry->text() == QString::fromUtf8(node.Text))
                page = node.Page;
        SCOPED_TRACE(entry->text().toStdString());
        entry->trigger();
        ASSERT_TRUE(PreferencesDialogForm->isVisible());
        EXPECT_EQ(ShownPage(), page);
        EXPECT_EQ(SelectedNode(), entry->text());
        EXPECT_EQ(PreferencesDialogForm->Label1->text(), entry->text());
        EXPECT_TRUE(PreferencesDialogForm->Page(page)->isVisible());
        const QString name = QStringLiteral("%1/page%2.png").arg(shots).arg(page, 2, 10, QChar(u'0'));
        EXPECT_TRUE(PreferencesDialogForm->grab().save(name)) << name.toStdString();
        // Every other entry opens the dialog from hidden, which refills it.
        if (page % 2 == 0)
            PreferencesDialogForm->hide();
    }
}

TEST(PreferencesDialog, OtherCallersOpenTheirPagesAndGroupNodesKeepThePage)
{
    RunningProgram program;
    struct Case {
        const char* caller;
        std::function<void()> open;
        int page;
        const char* node;
    } cases[] = {
        {"menu button", [] { RunControlClickProcedure(DeckForm_MainMenuButton); }, 0, "About"},
        {"F1",
         [] {
             bool handled = false;
             ApplicationEvents1ShortCut(112, handled);
         },
         15, "Help"},
        {"equalizer menu button", [] { RunControlClickProcedure(EqualizerForm_EQMainMenuButton); }, 7, "DSP Plugins"},
        {"visuals menu button", [] { RunControlClickProcedure(VisualsScreenForm_VisExMainMenuButton); }, 6,
         "VIS Plugins"},
        {"DSP failure", [] { PluginsHooks.ShowDSPPluginPreferencesPage(); }, 7, "DSP Plugins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        PreferencesDialogForm->hide();
        PreferencesDialogForm->Notebook1->setCurrentIndex(3);
        c.open();
        EXPECT_TRUE(PreferencesDialogForm->isVisible());
        EXPECT_EQ(ShownPage(), c.page);
        EXPECT_EQ(SelectedNode(), c.node);
    }

    // A click on a group node only opens or closes it.
    PreferencesDialogForm->ChooseTreeNode(12);
    EXPECT_EQ(ShownPage(), 9);
    for (int group : {1, 6, 11}) {
        PreferencesDialogForm->ChooseTreeNode(group);
        EXPECT_EQ(ShownPage(), 9);
        EXPECT_EQ(PreferencesDialogForm->Label1->text(), QString::fromUtf8(PreferencesPageTree[size_t(group)].Text));
    }
    PreferencesDialogForm->ChooseTreeNode(18);
    EXPECT_EQ(ShownPage(), 15);

    // The menu built at the first show put the notebook back at its first page.
    PreferencesDialogForm->Notebook1->setCurrentIndex(5);
    PreferencesCalls.ResetPreferencesPage();
    EXPECT_EQ(ShownPage(), 0);
    // The main window's timer writes the CPU load into the audio library page.
    PreferencesCalls.ShowCPUText("1.25000");
    auto* audio = dynamic_cast<AudioLibraryPage*>(PreferencesDialogForm->Page(10));
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->Label34->text(), "1.25000");
}

TEST(PreferencesDialog, FillsItsPluginHookWhileItLives)
{
    {
        TPreferencesDialogForm dialog;
        EXPECT_TRUE(PluginsHooks.ShowDSPPluginPreferencesPage);
    }
    EXPECT_FALSE(PluginsHooks.ShowDSPPluginPreferencesPage);
}

TEST(PreferencesDialog, PagesAreBuiltAtTheFirstShowingAndKeepWhatCameBefore)
{
    RunningProgram program;
    // A started program has the dialog and its notebook, but not yet its pages.
    ASSERT_FALSE(PreferencesDialogForm->PagesBuilt());
    ASSERT_EQ(PreferencesDialogForm->Notebook1->count(), PreferencesPageCount);
    // What reached the notebook before is still there once the pages are.
    PreferencesDialogForm->Notebook1->setCurrentIndex(5);
    PreferencesCalls.ShowCPUText("2.50000");
    PreferencesDialogForm->show();
    ASSERT_TRUE(PreferencesDialogForm->PagesBuilt());
    ASSERT_EQ(PreferencesDialogForm->Notebook1->count(), PreferencesPageCount);
    EXPECT_EQ(ShownPage(), 5);
    for (int page = 0; page < PreferencesPageCount; ++page)
        EXPECT_EQ(PreferencesDialogForm->Notebook1->widget(page)->objectName(), QStringLiteral("Page%1").arg(page));
    EXPECT_TRUE(PreferencesDialogForm->Notebook1->widget(5)->isVisible());
    auto* audio = dynamic_cast<AudioLibraryPage*>(PreferencesDialogForm->Page(10));
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->Label34->text(), "2.50000");
    // The pages were filled at that first showing: the skins page lists the built-in skin.
    auto* skins = dynamic_cast<SkinsPage*>(PreferencesDialogForm->Page(4));
    ASSERT_NE(skins, nullptr);
    EXPECT_GT(skins->ListBox2->count(), 0);
}

TEST(PreferencesDialog, WhatsNewComesFromItsFileAsPlainText)
{
    RunningProgram program;
    auto* page = dynamic_cast<InformationPage*>(PreferencesDialogForm->Page(1));
    ASSERT_NE(page, nullptr);
    ShowPreferencesDialogAtPage(1);
    EXPECT_EQ(page->Memo->toPlainText(),
              "File What's New.txt  was NOT found !!!\n"
              "Make sure Velmora Audio Player was installed properly.");
    EXPECT_EQ(page->Group->title(), "Velmora Audio Player v4.0");
    PreferencesDialogForm->hide();
    WriteAll(program.folder.File("What's New.txt"), "v4.0\r\n<h1>Not a heading</h1> & more\r\n");
    ShowPreferencesDialogAtPage(1);
    EXPECT_EQ(page->Memo->toPlainText(), "v4.0\n<h1>Not a heading</h1> & more");
}

// Dialogs in general open over the active window; this one opens in the middle of the desktop
// every time, whichever window was active when it opened again.
TEST(PreferencesDialog, OpensInTheMiddleOfTheDesktopEveryTime)
{
    RunningProgram program;
    ShowPreferencesDialogAtPage(0);
    // The dialog's own area is compared: a desktop frame, known only once the dialog was shown,
    // must not shift the later openings.
    const QRect first = PreferencesDialogForm->geometry();
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((PreferencesDialogForm->geometry().center() - middle).manhattanLength(), 1);
    PreferencesDialogForm->close();
    EqualizerForm->move(140, 0);
    EqualizerForm->show();
    for (QWidget* active : {static_cast<QWidget*>(DeckForm), static_cast<QWidget*>(EqualizerForm)}) {
        SCOPED_TRACE(active->objectName().toStdString());
        QApplication::setActiveWindow(active);
        ASSERT_EQ(QApplication::activeWindow(), active);
        ShowPreferencesDialogAtPage(9);
        EXPECT_EQ(PreferencesDialogForm->geometry(), first);
        PreferencesDialogForm->close();
    }
}

TEST(PreferencesDialog, AGeneralOptionReachesTheSettingsFileAtClose)
{
    RunningProgram program;
    ShowPreferencesDialogAtPage(9);
    auto* page = dynamic_cast<GeneralOptionsPage*>(PreferencesDialogForm->Page(9));
    ASSERT_NE(page, nullptr);
    QCheckBox* tray = page->findChild<QCheckBox*>("CheckBox11");
    ASSERT_NE(tray, nullptr);
    ASSERT_FALSE(tray->isChecked());
    tray->click();
    PreferencesDialogForm->close();
    program.Close();
    const QByteArray settings = ReadAll(SettingsFileName());
    EXPECT_TRUE(settings.contains("Options_MinimizeToTrayState=1")) << settings.left(400).toStdString();
}

TEST(PreferencesDialog, DefaultSlidersPutEverySliderInTheMiddle)
{
    RunningProgram program;
    const int sliders[] = {DeckForm_BalanceImage, DeckForm_PitchImage, DeckForm_VolumeImage};
    for (int id : sliders)
        SetControlValue(id, 90);
    for (int id = EqualizerForm_EQTempoImage; id <= EqualizerForm_EQBand10Image; id += 2)
        SetControlValue(id, 10);
    ShowPreferencesDialogAtPage(9);
    auto* page = dynamic_cast<GeneralOptionsPage*>(PreferencesDialogForm->Page(9));
    ASSERT_NE(page, nullptr);
    program.fake->calls.clear();
    page->Button22->click();
    for (int id : sliders)
        EXPECT_EQ(GetControlValue(id), 50) << id;
    for (int id = EqualizerForm_EQTempoImage; id <= EqualizerForm_EQBand10Image; id += 2)
        EXPECT_EQ(GetControlValue(id), 50) << id;
    // Each slider's own procedure told the engine.
    EXPECT_GE(program.fake->Count("SetVolume 50"), 1);
    EXPECT_GE(program.fake->Count("SetBalance 50"), 1);
}

TEST(PreferencesDialog, LoadSkinRepaintsTheMainWindowInTheChosenSkin)
{
    RunningProgram program;
    WriteFixtureSkinFolder(program.folder.File("skins/Tested"));
    WriteAll(program.folder.File("skins/Tested/readme.txt"), "Made by the test\n");
    const QRgb background = FolderCutColour(DeckForm_MainImage, 0);
    EXPECT_EQ(CountPixels(DeckForm->grab().toImage(), background), 0);

    ShowPreferencesDialogAtPage(4);
    auto* page = dynamic_cast<SkinsPage*>(PreferencesDialogForm->Page(4));
    ASSERT_NE(page, nullptr);
    const QList<QListWidgetItem*> found = page->ListBox2->findItems("skins/Tested/morvexskin.ini", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    page->ListBox2->setCurrentItem(found[0]);
    EXPECT_EQ(page->RichEdit1->toPlainText(), "Made by the test");
    page->Button3->click();

    EXPECT_EQ(Options_SkinToBeLoaded.Value, "skins/Tested/morvexskin.ini");
    EXPECT_TRUE(SkinLoaded);
    EXPECT_EQ(SkinFolder, program.folder.File("skins/Tested/"));
    EXPECT_EQ(page->RichEdit1->toPlainText(), "Made by the test");
    EXPECT_GT(CountPixels(DeckForm->grab().toImage(), background), 100);
    DeckForm->grab().save(QStringLiteral(MORVEX_PREFS_SCREENSHOT_DIR "/main-window-tested-skin.png"));
}

TEST(PreferencesDialog, VisPageStartsAndStopsThePluginOnTheVisualsScreen)
{
    RunningProgram program;
    ASSERT_TRUE(QDir().mkpath(program.folder.File("visplugins/default")));
    ASSERT_TRUE(QDir().mkpath(program.folder.File("visplugins/other")));
    ASSERT_TRUE(QFile::copy(MORVEX_VISPLUGIN_FILE, program.folder.File("visplugins/other/Copy.SVP")));
    WriteAll(program.folder.File("visplugins/default/broken.svp"), "not a library");
    program.ui->messages.clear(); // the fresh folder's missing playlist and library
    ShowPreferencesDialogAtPage(6);
    auto* page = dynamic_cast<VisPluginsPage*>(PreferencesDialogForm->Page(6));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->ListBox1->count(), 2);

    page->ListBox1->setCurrentItem(page->ListBox1->findItems("other/Copy.SVP", Qt::MatchExactly).value(0));
    page->Button1->click();
    EXPECT_EQ(Options_VisExCurrentPluginName.Value, "other/Copy.SVP");
    EXPECT_NE(LoadedVisInfo, nullptr);
    EXPECT_TRUE(VisualsScreenForm->isVisible());
    EXPECT_TRUE(program.ui->messages.empty()) << program.ui->MessageTexts().join('|').toStdString();

    page->Button2->click();
    EXPECT_EQ(LoadedVisInfo, nullptr);
    EXPECT_EQ(page->LabeledEdit4->text(), "Info not available");

    // A file that does not load is reported with its path and shows no information.
    const QString broken = program.folder.File("visplugins/default/broken.svp");
    page->ListBox1->setCurrentItem(page->ListBox1->findItems("default/broken.svp", Qt::MatchExactly).value(0));
    page->Button1->click();
    EXPECT_EQ(LoadedVisInfo, nullptr);
    EXPECT_EQ(program.ui->MessageTexts(), QStringList{broken + " was not found."});
    EXPECT_EQ(page->Memo6->toPlainText(), "Info not available");
    VisualsScreenForm->hide();
}

} // namespace
} // namespace morvex::test
