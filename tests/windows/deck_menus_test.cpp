// The main window's right-click menu: its entries in order, built from the preferences page
// tree, and what each entry runs (a preferences page, a click on a main-window button, the
// version check).
#include "tests/windows/deck_form_fixture.h"

#include "skin/skin_control_defaults.h"

using namespace morvex;
using morvex::test::DeckFormTest;
using morvex::test::FindEntry;
using morvex::test::MenuCaptions;

TEST_F(DeckFormTest, RightClickMenuReadsAsThePageTreeWithThePlayersEntries)
{
    int resets = 0;
    PreferencesCalls.ResetPreferencesPage = [&] { ++resets; };
    // Built twice (a second first show must not double it).
    DeckForm->CreatePopUpMenus();
    DeckForm->CreatePopUpMenus();
    EXPECT_EQ(MenuCaptions(*DeckForm->PopupMenu1),
              QStringList({"About", "-", "Information(What's New,Credits,FAQ)", "Skins",
                           "Plugins(Input Plugins,VIS Plugins,DSP Plugins,Generic Plugins)",
                           "Options(General Options,Audio Library Options,Encoders Options,freedb Options,"
                           "Utilities,Extensions)",
                           "-", "Equalizer", "Playlist Editor", "Visuals Screen", "CD Database", "-", "Help",
                           "Check for Updates", "-", "Exit"}));
    EXPECT_EQ(resets, 2);
}

TEST_F(DeckFormTest, PageEntriesOpenTheirPreferencesPage)
{
    std::vector<int> pages;
    PreferencesCalls.OpenPreferencesAtPage = [&](int page) { pages.push_back(page); };
    DeckForm->CreatePopUpMenus();
    for (const char* caption :
         {"About", "What's New", "Skins", "DSP Plugins", "freedb Options", "Extensions", "Help"}) {
        QAction* entry = FindEntry(*DeckForm->PopupMenu1, caption);
        ASSERT_NE(entry, nullptr) << caption;
        entry->trigger();
    }
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 4, 7, 12, 14, 15}));

    // The toolkit's accelerator mark is not part of the name; a caption that names no node
    // opens nothing.
    pages.clear();
    QAction marked(QStringLiteral("&Credits"));
    DeckForm->MyShow(marked);
    QAction unknown(QStringLiteral("Equalizer"));
    DeckForm->MyShow(unknown);
    QAction group(QStringLiteral("Options"));
    DeckForm->MyShow(group);
    EXPECT_EQ(pages, (std::vector<int>{2}));
}

TEST_F(DeckFormTest, WindowEntriesClickTheMainWindowsButtons)
{
    RecordClicks();
    DeckForm->CreatePopUpMenus();
    for (const char* caption : {"Equalizer", "Playlist Editor", "Visuals Screen", "CD Database"})
        FindEntry(*DeckForm->PopupMenu1, caption)->trigger();
    EXPECT_EQ(clicked,
              (std::vector<int>{DeckForm_EQButton, DeckForm_PLButton, DeckForm_VisExButton, DeckForm_DBButton}));
}

TEST_F(DeckFormTest, CheckForUpdatesRunsTheVersionCheck)
{
    Options_UpdateCheckAddress.Value.clear();
    DeckForm->CreatePopUpMenus();
    FindEntry(*DeckForm->PopupMenu1, "Check for Updates")->trigger();
    EXPECT_EQ(ui->MessageTexts(), QStringList({"No address is set for the version check, so it was skipped."}));
}
