// The equalizer presets dialog: lists the eleven built-in presets and the nineteen user slots,
// previews a preset on the equalizer when its row is clicked, loads it, saves the equalizer into
// a slot, clears a user slot, and puts the equalizer back as it was on Cancel. The presets
// themselves and their file live in equalizer_presets.h; the dialog shows and edits them and
// writes the file each time it is hidden. Not modal: the equalizer window stays usable.
// Created at start and owned by the program until it ends.
#pragma once

#include "windows/equalizer_presets.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace morvex {

// The preset on the equalizer window's pre-amplification and band sliders; the engine is not
// touched.
void ApplyEQPresetToControls(const EQPresetsRecord& Preset);
// The reverse: the eleven sliders into Preset's values.
void ReadEQPresetFromControls(EQPresetsRecord& Preset);

class TEqualizerPresetsForm : public QDialog {
public:
    explicit TEqualizerPresetsForm(QWidget* parent = nullptr);

    void FormCreate();
    void FormShow();
    void FormHide();
    void EQPresetsListBoxClick();
    void Button1Click(); // "Save Preset", also Enter in the name field
    void Button2Click(); // "Cancel"
    void Button3Click(); // "Load Preset"
    void Button4Click(); // "Clear Preset"

    // The equalizer as it was when the dialog opened (or as the last loaded preset made it).
    EQPresetsRecord EQPresetsBackup;

    QListWidget* EQPresetsListBox = nullptr;
    QLineEdit* Edit1 = nullptr;     // the preset name
    QLabel* Label4 = nullptr;       // total presets
    QLabel* Label5 = nullptr;       // built-in presets
    QLabel* Label6 = nullptr;       // user slots
    QLabel* Label7 = nullptr;       // "Preset Name:"
    QPushButton* Button1 = nullptr; // "Save Preset"
    QPushButton* Button2 = nullptr; // "Cancel"
    QPushButton* Button3 = nullptr; // "Load Preset"
    QPushButton* Button4 = nullptr; // "Clear Preset"

    // Escape and the window manager's close act as Cancel, so sliders and engine never differ.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FillEQPresetList();
    void ShowEQPresetCounts();
    void SelectMatchingEQPreset();
    // The first selected row, or -1.
    int SelectedRow() const;
    void SelectRow(int Row);
    // Edit1, the sliders and the engine take the first selected row's preset; false without one.
    bool PutSelectedPresetOnEqualizer();

    // Rows selected by the dialog itself are no clicks of the user.
    bool m_selectingRow = false;
    // A press on a new row has previewed it already; its click does not preview again.
    bool m_previewedByPress = false;
};

inline TEqualizerPresetsForm* EqualizerPresetsForm = nullptr;

} // namespace morvex
