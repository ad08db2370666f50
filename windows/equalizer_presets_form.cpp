// The equalizer presets dialog; see equalizer_presets_form.h.
#include "windows/equalizer_presets_form.h"

#include "core/dialog_placement.h"
#include "core/program_windows.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_slider_values.h"
#include "skin/skin_window_operations.h"
#include "windows/equalizer_controls.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

namespace morvex {

namespace {

// The band sliders' control ids step by two from the first band: band 3 is
// EqualizerForm_EQBand1Image + 6.
int BandSlider(int Band)
{
    return EqualizerForm_EQBand1Image + 2 * Band;
}

// The pre-amp and band sliders and what is drawn from their values.
void RepaintEqualizerSliders()
{
    // Index 0 is the pre-amp slider; the loop fills indices 1 to 10 with the bands.
    std::array<int, 11> sliders{EqualizerForm_EQPreAmpImage};
    for (int band = 0; band < 10; ++band)
        sliders[size_t(band + 1)] = BandSlider(band);
    RepaintMovedSliders(sliders);
}

QPushButton* Button(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    // Enter belongs to the name field (it saves); no button is the dialog's default.
    button->setAutoDefault(false);
    return button;
}

} // namespace

void ApplyEQPresetToControls(const EQPresetsRecord& Preset)
{
    SetSliderValueAny(EqualizerForm_EQPreAmpImage, Preset.PreAmpValue);
    for (int band = 0; band < 10; ++band)
        SetSliderValueAny(BandSlider(band), Preset.BandValues[size_t(band)]);
    RepaintEqualizerSliders();
}

void ReadEQPresetFromControls(EQPresetsRecord& Preset)
{
    Preset.PreAmpValue = GetControlValue(EqualizerForm_EQPreAmpImage);
    for (int band = 0; band < 10; ++band)
        Preset.BandValues[size_t(band)] = GetControlValue(BandSlider(band));
}

TEqualizerPresetsForm::TEqualizerPresetsForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("EqualizerPresetsForm"));
    // A single border and a title bar with the caption, to move the dialog by, without title-bar
    // buttons. A window manager may put its own buttons there all the same; its close button
    // cancels (reject).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Equalizer Presets"));
    setModal(false);

    EQPresetsListBox = new QListWidget(this);
    EQPresetsListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    Edit1 = new QLineEdit(this);
    Label4 = new QLabel(this);
    Label5 = new QLabel(this);
    Label6 = new QLabel(this);
    Label7 = new QLabel(QStringLiteral("Preset Name:"), this);
    Button3 = Button(QStringLiteral("Load Preset"), this);
    Button4 = Button(QStringLiteral("Clear Preset"), this);
    Button1 = Button(QStringLiteral("Save Preset"), this);
    Button2 = Button(QStringLiteral("Cancel"), this);

    auto* counts = new QGridLayout;
    counts->addWidget(new QLabel(QStringLiteral("Total Presets :"), this), 0, 0);
    counts->addWidget(Label4, 0, 1);
    counts->addWidget(new QLabel(QStringLiteral("PreDefined :"), this), 1, 0);
    counts->addWidget(Label5, 1, 1);
    counts->addWidget(new QLabel(QStringLiteral("User Defined :"), this), 2, 0);
    counts->addWidget(Label6, 2, 1);
    auto* side = new QVBoxLayout;
    side->addLayout(counts);
    side->addStretch();
    for (QPushButton* button : {Button3, Button4, Button1, Button2})
        side->addWidget(button);
    auto* top = new QHBoxLayout;
    top->addWidget(EQPresetsListBox, 1);
    top->addLayout(side);
    auto* name = new QHBoxLayout;
    name->addWidget(Label7);
    name->addWidget(Edit1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(name);
    setFixedSize(420, 340);

    // The selection, not the current row: a mouse press moves the current row before the
    // selection, so at that moment the first selected row is still the one clicked before.
    connect(EQPresetsListBox, &QListWidget::itemSelectionChanged, this, [this] {
        // Selections made by FillEQPresetList and SelectRow, and any change that leaves nothing
        // selected, never preview.
        if (m_selectingRow || SelectedRow() < 0)
            return;
        // The press of a mouse click selects the row first; keys select it without a click.
        m_previewedByPress = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
        EQPresetsListBoxClick();
    });
    connect(EQPresetsListBox, &QListWidget::itemClicked, this, [this] {
        // std::exchange clears the flag while reading it. Pressing on a new row previews it in the
        // selection handler with the left button down and sets the flag, so this click skips.
        // Clicking the already selected row changes no selection, so it is previewed here. An
        // arrow key previews in the selection handler with the flag false.
        if (!std::exchange(m_previewedByPress, false))
            EQPresetsListBoxClick();
    });
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Button1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    // The presets are loaded during construction, before the dialog is first shown.
    FormCreate();
}

void TEqualizerPresetsForm::FormCreate()
{
    // The list and counts are filled from the defaults before LoadEQPresets, which may show
    // messages; the list is then refilled with what was loaded.
    SetDefaultEQPresets(EQPresets);
    FillEQPresetList();
    ShowEQPresetCounts();
    LoadEQPresets(EQPresets, EQPresetsFileName());
    FillEQPresetList();
}

void TEqualizerPresetsForm::FillEQPresetList()
{
    // Clearing the list can change the selection; the flag keeps that from previewing a row.
    m_selectingRow = true;
    EQPresetsListBox->clear();
    // Row i is slot i, and the handlers rely on that when they index EQPresets by row.
    for (int i = 0; i < EQPresets.PresetCount && i < EQPresetSlotCount; ++i)
        EQPresetsListBox->addItem(EQPresets.Presets[size_t(i)].PresetName);
    m_selectingRow = false;
}

void TEqualizerPresetsForm::ShowEQPresetCounts()
{
    Label4->setText(QString::number(EQPresets.PresetCount));
    Label5->setText(QString::number(EQPredefinedPresetCount));
    Label6->setText(QString::number(EQUserPresetCount));
}

int TEqualizerPresetsForm::SelectedRow() const
{
    const QList<QListWidgetItem*> selected = EQPresetsListBox->selectedItems();
    return selected.isEmpty() ? -1 : EQPresetsListBox->row(selected.first());
}

void TEqualizerPresetsForm::SelectRow(int Row)
{
    // Row must be -1 or an existing row, because item(Row) is used without a check.
    m_selectingRow = true;
    EQPresetsListBox->clearSelection();
    if (Row >= 0) {
        EQPresetsListBox->setCurrentRow(Row);
        EQPresetsListBox->item(Row)->setSelected(true);
    }
    m_selectingRow = false;
}

void TEqualizerPresetsForm::SelectMatchingEQPreset()
{
    AudioAPIEqualizerSliderValues values{};
    // The backup is put into the engine's value layout so that FirstMatchingEQPreset can compare
    // it; the unused entry stays zero.
    EQPresetToSliderValues(EQPresetsBackup, values);
    const int match = FirstMatchingEQPreset(EQPresets, values);
    SelectRow(match);
    // With no match the selection is cleared and Edit1 keeps its text.
    if (match >= 0)
        Edit1->setText(EQPresets.Presets[size_t(match)].PresetName);
}

void TEqualizerPresetsForm::FormShow()
{
    // The snapshot is taken before anything is previewed, so Cancel and the hide can put the
    // sliders back.
    ReadEQPresetFromControls(EQPresetsBackup);
    SelectMatchingEQPreset();
}

void TEqualizerPresetsForm::FormHide()
{
    // On every hide the sliders return to the backup, which Load and Cancel have already put on
    // the engine too; the file is then written, so slots saved or cleared stay even after Cancel.
    ApplyEQPresetToControls(EQPresetsBackup);
    SaveEQPresets(EQPresets, EQPresetsFileName());
}

bool TEqualizerPresetsForm::PutSelectedPresetOnEqualizer()
{
    const int row = SelectedRow();
    if (row < 0)
        return false;
    Edit1->setText(EQPresetsListBox->item(row)->text());
    ApplyEQPresetToControls(EQPresets.Presets[size_t(row)]);
    ApplyEqualizer();
    return true;
}

void TEqualizerPresetsForm::EQPresetsListBoxClick()
{
    PutSelectedPresetOnEqualizer();
}

void TEqualizerPresetsForm::Button3Click()
{
    if (!PutSelectedPresetOnEqualizer())
        return;
    // The loaded preset becomes the backup, so FormHide keeps it on the sliders instead of undoing
    // it.
    ReadEQPresetFromControls(EQPresetsBackup);
    hide();
}

void TEqualizerPresetsForm::Button2Click()
{
    ApplyEQPresetToControls(EQPresetsBackup);
    ApplyEqualizer();
    hide();
}

void TEqualizerPresetsForm::reject()
{
    Button2Click();
}

void TEqualizerPresetsForm::Button1Click()
{
    const int selected = SelectedRow();
    if (selected < 0)
        return;
    // This is taken before the save, which may store into a slot other than the selected one.
    const bool builtIn = !EQPresets.Presets[size_t(selected)].UserPreset;
    AudioAPIEqualizerSliderValues values{};
    EQPresetsRecord current;
    // The sliders are read into a record and laid out as the engine's values; the unused entry is
    // zero.
    ReadEQPresetFromControls(current);
    EQPresetToSliderValues(current, values);
    QString name = Edit1->text();
    const int stored = SaveCurrentEQAsPreset(EQPresets, selected, name, values);
    // Edit1 shows any name SaveCurrentEQAsPreset chose. After a built-in is copied the focus goes
    // to Edit1, so typing a name and pressing Enter saves again into the new slot, which is now
    // selected.
    Edit1->setText(name);
    if (builtIn)
        Edit1->setFocus();
    // Without a free user slot nothing is stored, though Edit1 already reads "Copy of ...".
    if (stored < 0)
        return;
    EQPresetsListBox->item(stored)->setText(EQPresets.Presets[size_t(stored)].PresetName);
    SelectRow(stored);
}

void TEqualizerPresetsForm::Button4Click()
{
    const int row = SelectedRow();
    // ClearEQPreset refuses -1 and built-in rows, so the row below is a user slot.
    if (!ClearEQPreset(EQPresets, row))
        return;
    const EQPresetsRecord& empty = EQPresets.Presets[size_t(row)];
    // The cleared slot's values, fifty everywhere, go onto the sliders and the engine, and its row
    // stays selected.
    ApplyEQPresetToControls(empty);
    ApplyEqualizer();
    Edit1->setText(empty.PresetName);
    EQPresetsListBox->item(row)->setText(empty.PresetName);
    SelectRow(row);
}

void TEqualizerPresetsForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimised dialog; only
    // the program's own show centres the dialog and takes a new snapshot.
    if (event->spontaneous())
        return;
    CentreOnDesktop(*this);
    FormShow();
}

void TEqualizerPresetsForm::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Likewise, a minimise neither restores the sliders nor writes the file.
    if (!event->spontaneous())
        FormHide();
}

} // namespace morvex
