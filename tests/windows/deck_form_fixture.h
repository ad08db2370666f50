// A main window for tests: the built-in control table and the main window's control set are on
// the live table (so clicks hit the real buttons), a temporary program folder and a recording
// user-interface service are in place, and the first-show tail is not pending. Everything the
// window or the test installs globally is put back afterwards.
#pragma once

#include "core/program_windows.h"
#include "core/settings_records.h"
#include "core/settings_store.h"
#include "skin/skin_control_sets.h"
#include "skin/skin_control_table.h"
#include "skin/skin_loader.h"
#include "skin/skin_mouse_state.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "windows/deck_form.h"
#include "windows/preferences_calls.h"
#include "windows/windows_hooks.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>
#include <vector>

namespace morvex::test {

class DeckFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        // As the program does before any window exists.
        SetDefaultSettings();
        FillDefaultSkinControls();
        BuildFormControlSets();
        DeckFirstShowPending = false;
        ProgramWindows().CreateForm(DeckForm);
        DeckForm->ControlSet = FormControlSets[swDeck];
        DeckForm->MainImageID = DeckForm_MainImage;
        DeckForm->TitleBarID = DeckForm_TitleBarImage;
        const StringIdentStructure& main = SkinControlTable[DeckForm_MainImage];
        DeckForm->setGeometry(100, 100, main.Width, main.Height);
        SkinLoaded = true;
        PressedControlID = LastClickedControlID = Form_NullControl;
        // The list files and the recording inputs belong to the preferences dialog's tests:
        // emptied, the first show and the close query skip them.
        for (auto* call : {&PreferencesCalls.LoadfreedbServersFromFile, &PreferencesCalls.LoadEncodersFromFile,
                           &PreferencesCalls.FillRecordingInputs, &PreferencesCalls.SavefreedbServersToFile,
                           &PreferencesCalls.SaveEncodersToFile})
            *call = nullptr;
    }
    void TearDown() override
    {
        ProgramWindows().DestroyAll();
        for (StringIdentStructure& c : SkinControlTable)
            c.OnClick = nullptr;
        SkinLoaded = false;
        WindowsHooks = {};
        PreferencesCalls = {};
        SetDefaultSettings();
    }

    // Every control click procedure records its control's id here.
    void RecordClicks()
    {
        for (size_t id = 0; id < SkinControlTable.size(); ++id)
            SetControlClickProcedure(static_cast<MORVEXSkinControls_IDs>(id),
                                     [this, id] { clicked.push_back(static_cast<int>(id)); });
    }

    TempProgramFolder folder;
    UiRecorder ui;
    std::vector<int> clicked;
};

// A menu's entries: "-" for a separator, "Group(First,Second)" for a submenu.
inline QStringList MenuCaptions(const QMenu& menu)
{
    QStringList captions;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            captions << QStringLiteral("-");
        else if (action->menu())
            captions << action->text() + u'(' + MenuCaptions(*action->menu()).join(u',') + u')';
        else
            captions << action->text();
    }
    return captions;
}

// The entry with that text, looked for in submenus too; null when there is none.
inline QAction* FindEntry(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->menu()) {
            if (QAction* inner = FindEntry(*action->menu(), text))
                return inner;
        } else if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

} // namespace morvex::test
