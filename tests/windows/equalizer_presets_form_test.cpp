// The presets dialog on the equalizer window's sliders with a fake engine: opening selects the
// preset matching the equalizer, clicking a row previews it (sliders and engine), Cancel (and
// the title bar's close or Escape) puts both back, Load keeps the preset, Save copies a built-in
// into a free user slot (or stores nothing when none is free), Clear empties a user slot, and
// hiding writes the file that the next start reads back.
#include "core/atomic_file.h"
#include "engine/audio_engine_interface.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "tests/skin/skin_fixtures.h"
#include "tests/support/fake_audio_engine.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "windows/equalizer_controls.h"
#include "windows/equalizer_presets_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace morvex {
namespace {

using Eleven = std::array<int32_t, 11>; // pre-amplification, then the ten bands

struct PresetsDialog : ::testing::Test {
    PresetsDialog() { SetEqualizer({50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}); }

    static void SetEqualizer(const Eleven& values)
    {
        EQPresetsRecord preset;
        preset.PreAmpValue = values[0];
        std::copy(values.begin() + 1, values.end(), preset.BandValues.begin());
        ApplyEQPresetToControls(preset);
        ApplyEqualizer();
    }
    static Eleven Sliders()
    {
        Eleven values{GetControlValue(EqualizerForm_EQPreAmpImage)};
        for (int k = 0; k < 10; ++k)
            values[size_t(k + 1)] = GetControlValue(EqualizerForm_EQBand1Image + 2 * k);
        return values;
    }
    // What the engine was last given, in the same order.
    static Eleven EngineValues()
    {
        const AudioAPIEqualizerSliderValues& v = MORVEX_AUDIOVIDEO_API_EqualizerSliderValues;
        Eleven values{v[0]};
        std::copy(v.begin() + 2, v.end(), values.begin() + 1);
        return values;
    }
    QString Row(int row) const { return dialog->EQPresetsListBox->item(row)->text(); }
    int SelectedRow() const
    {
        const auto selected = dialog->EQPresetsListBox->selectedItems();
        return selected.isEmpty() ? -1 : dialog->EQPresetsListBox->row(selected.first());
    }

    test::TempProgramFolder folder;
    test::UiRecorder ui;
    test::LiveFixtureSkin skin;
    test::FakeAudioEngine engine;
    std::unique_ptr<TEqualizerPresetsForm> dialog = std::make_unique<TEqualizerPresetsForm>();
};

const Eleven kFlat{50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50};
const Eleven kRock{50, 75, 75, 67, 30, 23, 33, 67, 78, 78, 87};
const Eleven kMine{61, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST_F(PresetsDialog, OpensOnTheMatchingPresetAndPreviewThenCancelPutsEverythingBack)
{
    EXPECT_EQ(dialog->Label4->text(), "30");
    EXPECT_EQ(dialog->Label5->text(), "11");
    EXPECT_EQ(dialog->Label6->text(), "19");
    ASSERT_EQ(dialog->EQPresetsListBox->count(), 30);
    EXPECT_EQ(Row(10), "Full Treble (Predefined)");
    EXPECT_EQ(Row(29), "User Preset <Empty>");

    dialog->show();
    EXPECT_EQ(SelectedRow(), 0);
    EXPECT_EQ(dialog->Edit1->text(), "Flat        (Predefined)");
    dialog->hide();

    SetEqualizer(kMine);
    dialog->show();
    EXPECT_EQ(SelectedRow(), -1); // nothing matches
    const int setEqualizerCalls = engine.Count("SetEqualizer");
    dialog->EQPresetsListBox->setCurrentRow(6); // Rock
    EXPECT_EQ(dialog->Edit1->text(), "Rock        (Predefined)");
    EXPECT_EQ(Sliders(), kRock);
    EXPECT_EQ(EngineValues(), kRock);
    dialog->EQPresetsListBox->setCurrentRow(9);
    EXPECT_EQ(engine.Count("SetEqualizer"), setEqualizerCalls + 2);
    dialog->Button2->click(); // Cancel
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Sliders(), kMine);
    EXPECT_EQ(EngineValues(), kMine);
}

TEST_F(PresetsDialog, HasATitleBarWithItsCaptionWhoseCloseIsCancelLikeEscape)
{
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog->windowTitle(), "Equalizer Presets");

    // The equalizer is never left with sliders and engine apart, and the engine is set once.
    SetEqualizer(kMine);
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"window manager's close", [&] { dialog->close(); }},
        {"Escape",
         [&] {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(dialog.get(), &escape);
         }},
    };
    for (const auto& [name, closing] : closings) {
        SCOPED_TRACE(name);
        dialog->show();
        dialog->EQPresetsListBox->setCurrentRow(6); // previews Rock
        const int setEqualizerCalls = engine.Count("SetEqualizer");
        closing();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(Sliders(), kMine);
        EXPECT_EQ(EngineValues(), kMine);
        EXPECT_EQ(engine.Count("SetEqualizer"), setEqualizerCalls + 1);
    }
}

TEST_F(PresetsDialog, LoadKeepsThePresetOnSlidersAndEngine)
{
    dialog->show();
    dialog->EQPresetsListBox->setCurrentRow(6);
    dialog->Button3->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Sliders(), kRock);
    EXPECT_EQ(EngineValues(), kRock);
}

TEST_F(PresetsDialog, SaveFromABuiltInCopiesIntoTheFirstFreeSlotAndTheNextStartReadsIt)
{
    SetEqualizer(kRock);
    dialog->show();
    ASSERT_EQ(SelectedRow(), 6);
    dialog->Button1->click();
    EXPECT_EQ(dialog->Edit1->text(), "Copy of Rock        (Predefined)");
    EXPECT_EQ(Row(11), "Copy of Rock        (Predefined)");
    EXPECT_EQ(SelectedRow(), 11);
    EXPECT_EQ(Row(6), "Rock        (Predefined)");

    // Saving again under a name of the user's overwrites the selected user slot (Enter saves).
    SetEqualizer(kMine);
    dialog->Edit1->setText(QStringLiteral("Mine"));
    Q_EMIT dialog->Edit1->returnPressed();
    EXPECT_EQ(Row(11), "Mine");
    EXPECT_EQ(SelectedRow(), 11);
    EXPECT_EQ(Row(12), "User Preset <Empty>");

    dialog->Button2->click(); // Cancel: the equalizer as it was opened; hiding writes the file
    EXPECT_EQ(Sliders(), kRock);
    EXPECT_EQ(EngineValues(), kRock);

    dialog = std::make_unique<TEqualizerPresetsForm>(); // the next start
    EXPECT_EQ(Row(11), "Mine");
    SetEqualizer(kMine);
    dialog->show();
    EXPECT_EQ(SelectedRow(), 11);
    EXPECT_EQ(dialog->Edit1->text(), "Mine");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PresetsDialog, WithEveryUserSlotUsedABuiltInStoresNothing)
{
    dialog->show();
    for (int slot = 11; slot < 30; ++slot) {
        dialog->EQPresetsListBox->setCurrentRow(slot);
        dialog->Edit1->setText(QStringLiteral("Slot %1").arg(slot));
        dialog->Button1->click();
    }
    EXPECT_EQ(Row(29), "Slot 29");
    const QStringList before = WriteEQPresetsToList(EQPresets);
    dialog->EQPresetsListBox->setCurrentRow(1);
    dialog->Button1->click();
    EXPECT_EQ(dialog->Edit1->text(), "Copy of Classical   (Predefined)");
    EXPECT_EQ(WriteEQPresetsToList(EQPresets), before);
    for (int slot = 11; slot < 30; ++slot)
        EXPECT_EQ(Row(slot), QStringLiteral("Slot %1").arg(slot));
}

TEST_F(PresetsDialog, ClearEmptiesAUserSlotOntoSlidersAndEngineButLeavesBuiltInsAlone)
{
    dialog->show();
    dialog->EQPresetsListBox->setCurrentRow(15);
    SetEqualizer(kMine); // the user moves the sliders
    dialog->Edit1->setText(QStringLiteral("Mine"));
    dialog->Button1->click();
    ASSERT_EQ(Row(15), "Mine");

    dialog->EQPresetsListBox->setCurrentRow(3); // Dance (a preview)
    const QStringList before = WriteEQPresetsToList(EQPresets);
    dialog->Button4->click();
    EXPECT_EQ(WriteEQPresetsToList(EQPresets), before);
    EXPECT_EQ(Row(3), "Dance       (Predefined)");

    dialog->EQPresetsListBox->setCurrentRow(15);
    EXPECT_EQ(Sliders(), kMine);
    dialog->Button4->click();
    EXPECT_EQ(Row(15), "User Preset <Empty>");
    EXPECT_EQ(dialog->Edit1->text(), "User Preset <Empty>");
    EXPECT_EQ(SelectedRow(), 15);
    EXPECT_EQ(Sliders(), kFlat);
    EXPECT_EQ(EngineValues(), kFlat);
    EXPECT_FALSE(EQPresets.Presets[15].PresetInUse);
}

// The press or the release of a user's single click with the mouse on a row.
void MouseOnRow(QListWidget& list, int row, QEvent::Type type)
{
    const QPoint at = list.visualItemRect(list.item(row)).center();
    QMouseEvent event(type, QPointF(at), list.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &event);
}

TEST_F(PresetsDialog, OneClickPreviewsTheRowClickedAndItsName)
{
    const Eleven kFullBass{50, 82, 82, 82, 82, 70, 62, 33, 22, 22, 17};
    dialog->show();
    QListWidget& list = *dialog->EQPresetsListBox;
    // What the press previews is what the user hears: a real click previews once, at the press.
    const auto click = [&](int row) {
        MouseOnRow(list, row, QEvent::MouseButtonPress);
        const QString pressed = dialog->Edit1->text();
        const Eleven heard = EngineValues();
        MouseOnRow(list, row, QEvent::MouseButtonRelease);
        EXPECT_EQ(dialog->Edit1->text(), pressed);
        EXPECT_EQ(EngineValues(), heard);
    };
    click(6);
    EXPECT_EQ(SelectedRow(), 6);
    EXPECT_EQ(dialog->Edit1->text(), "Rock        (Predefined)");
    EXPECT_EQ(Sliders(), kRock);
    EXPECT_EQ(EngineValues(), kRock);
    click(9);
    EXPECT_EQ(dialog->Edit1->text(), "Full Bass   (Predefined)");
    EXPECT_EQ(EngineValues(), kFullBass);

    // An empty user slot shows its own name, so a name saved there is the one typed.
    click(11);
    EXPECT_EQ(dialog->Edit1->text(), "User Preset <Empty>");
    EXPECT_EQ(Sliders(), kFlat);
    SetEqualizer(kFullBass);
    dialog->Edit1->setText(QStringLiteral("My Bass"));
    dialog->Button1->click();
    EXPECT_EQ(Row(11), "My Bass");
    EXPECT_EQ(EQPresets.Presets[11].PresetName, "My Bass");
    EXPECT_EQ(EQPresets.Presets[11].BandValues[0], 82);
}

} // namespace
} // namespace morvex
