// The "Audio Library Options" page; see audio_library_page.h.
#include "prefs/audio_library_page.h"

#include "core/settings_records.h"
#include "prefs/audio_library_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace morvex {

namespace {

// Every slider on the page is horizontal with ticks below; e.g. (1, 5000, 500) gives the buffer
// slider a tick every 500 steps.
QSlider* NewTrackBar(int Minimum, int Maximum, int TickEvery)
{
    auto* bar = new QSlider(Qt::Horizontal);
    bar->setRange(Minimum, Maximum);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setTickInterval(TickEvery);
    return bar;
}

// A caption, the control and its value label in one row of Grid.
QLabel* AddRow(QGridLayout& Grid, const QString& Caption, QWidget* Control, const QString& Note = QString())
{
    // Each call takes the grid's next row, so rows appear in the order of the AddRow calls.
    const int row = Grid.rowCount();
    Grid.addWidget(new QLabel(Caption), row, 0);
    Grid.addWidget(Control, row, 1);
    auto* value = new QLabel;
    // The minimum width keeps the column steady while value texts such as "5000 ms" and "1 ms"
    // change in length.
    value->setMinimumWidth(90);
    Grid.addWidget(value, row, 2);
    // Only rows given a note use column 3, such as the "*" of options explained by the notes below
    // the groups.
    if (!Note.isEmpty())
        Grid.addWidget(new QLabel(Note), row, 3);
    return value;
}

} // namespace

AudioLibraryPage::AudioLibraryPage(QWidget* parent)
    : PreferencesPageWidget(QStringLiteral("Audio Library Options"), parent)
{
    auto* bass = new QGroupBox(QStringLiteral("BASS Audio Library Options"));
    auto* bassGrid = new QGridLayout(bass);
    ComboBox3 = new QComboBox;
    AddRow(*bassGrid, QStringLiteral("DSP Sampling Rate"), ComboBox3, QStringLiteral("*"));
    ComboBox4 = new QComboBox;
    AddRow(*bassGrid, QStringLiteral("CD Playback Method"), ComboBox4, QStringLiteral("*"));
    TrackBar1 = NewTrackBar(1, 5000, 500);
    Label40 = AddRow(*bassGrid, QStringLiteral("Buffer Length : "), TrackBar1, QStringLiteral("(Default=500 ms)"));
    TrackBar6 = NewTrackBar(0, 10000, 1000);
    Label13 = AddRow(*bassGrid, QStringLiteral("Fade In/Out Period:"), TrackBar6);
    // Information rows get an empty placeholder widget as their control; only the value label is
    // kept. FillPage fills Version and 32-bit support, but not Label34.
    Label7 = AddRow(*bassGrid, QStringLiteral("Version :"), new QWidget);
    Label9 = AddRow(*bassGrid, QStringLiteral("32 Bit Samples:"), new QWidget);
    Label34 = AddRow(*bassGrid, QStringLiteral("CPU Usage :"), new QWidget);

    auto* mod = new QGroupBox(QStringLiteral("MOD Options"));
    auto* modGrid = new QGridLayout(mod);
    CheckBox3 = new QCheckBox(QStringLiteral("Disable Interpolation"));
    // The check box spans columns 0 and 1, the caption and control columns of the other rows, and
    // its "*" goes into column 3 like theirs.
    modGrid->addWidget(CheckBox3, 0, 0, 1, 2);
    modGrid->addWidget(new QLabel(QStringLiteral("*")), 0, 3);
    const auto& modes = ModuleModeSliders();
    for (size_t i = 0; i < modes.size(); ++i) {
        // Each mode slider runs 0 to 2, matching the three Labels of its ModuleModeSlider.
        ModeTrackBars[i] = NewTrackBar(0, 2, 1);
        ModeTrackBars[i]->setObjectName(QString::fromLatin1(modes[i].Control));
        ModeLabels[i] = AddRow(*modGrid, QString::fromLatin1(modes[i].Caption), ModeTrackBars[i], QStringLiteral("*"));
        // slider refers into the static array of ModuleModeSliders(), which outlives the page; i
        // selects the value label in the same order.
        connect(ModeTrackBars[i], &QSlider::valueChanged, this, [this, i, &slider = modes[i]](int position) {
            ModeLabels[i]->setText(StoreModuleMode(slider, position));
        });
    }
    TrackBar5 = NewTrackBar(0, 100, 10);
    Label49 = AddRow(*modGrid, QStringLiteral("Pan Separation Level : "), TrackBar5);

    SamplingRateNote = new QLabel;
    GroupLayout()->addWidget(bass);
    GroupLayout()->addWidget(mod);
    GroupLayout()->addWidget(SamplingRateNote);
    // These notes explain the stars placed beside the options above.
    for (const char* note : {"* = These options don't affect current song",
                             "* = RESTART Velmora Audio Player to APPLY the new Sampling Rate",
                             "* = CD Analog playback---> Volume, Balance, DSPs, visuals, don't work"})
        GroupLayout()->addWidget(new QLabel(QString::fromLatin1(note)));
    GroupLayout()->addStretch();

    // The combo boxes react to activated, which only a user's choice emits, so FillPage's
    // setCurrentIndex calls store nothing.
    ComboBox3->addItems(SamplingRateItems());
    ComboBox4->addItems(CDPlaybackMethodItems());
    connect(ComboBox3, &QComboBox::activated, this, [this](int index) {
        // The note appears only for an index StoreSamplingRate accepted, and shows the value
        // actually stored.
        if (StoreSamplingRate(index))
            SamplingRateNote->setText(SamplingRateChangedText(Options_DSPSamplingRate.Value));
    });
    connect(ComboBox4, &QComboBox::activated, this, [](int index) { StoreCDPlaybackMethod(index); });
    // valueChanged is emitted for changes from code as well, which is why FillPage blocks these
    // sliders before setting their stored values.
    connect(TrackBar1, &QSlider::valueChanged, this,
            [this](int position) { Label40->setText(StoreBufferLength(position)); });
    connect(TrackBar6, &QSlider::valueChanged, this,
            [this](int position) { Label13->setText(StoreFadePeriod(position)); });
    // clicked, unlike toggled, is not emitted by setChecked, so FillPage's setChecked neither
    // stores the setting nor tells the engine.
    connect(CheckBox3, &QCheckBox::clicked, this, [](bool checked) { StoreInterpolation(checked); });
    connect(TrackBar5, &QSlider::valueChanged, this,
            [this](int position) { Label49->setText(StorePanSeparation(position)); });
}

// Filling shows the settings without storing them again or telling the engine.
void AudioLibraryPage::FillPage()
{
    // A rate missing from the table gives -1, which leaves no item selected.
    ComboBox3->setCurrentIndex(SamplingRateItemIndex(Options_DSPSamplingRate.Value));
    // A stored method outside the list's items shows no item (-1).
    ComboBox4->setCurrentIndex(Options_CDPlaybackMethod.Value >= 0
                                       && Options_CDPlaybackMethod.Value < ComboBox4->count()
                                   ? Options_CDPlaybackMethod.Value
                                   : -1);
    SamplingRateNote->clear();
    CheckBox3->setChecked(Options_NonInterpolatedMixingState.Value);
    // The blockers hold to the end of FillPage. Because setValue then emits nothing, each label is
    // set by hand from value(), which is clamped to the range; e.g. a stored buffer length of 0
    // shows as "1 ms".
    const QSignalBlocker buffer(TrackBar1), fade(TrackBar6), pan(TrackBar5);
    TrackBar1->setValue(Options_BufferLength.Value);
    Label40->setText(MillisecondsText(TrackBar1->value()));
    const auto& modes = ModuleModeSliders();
    for (size_t i = 0; i < modes.size(); ++i) {
        // Each mode slider is blocked only for its own pass of the loop.
        const QSignalBlocker mode(ModeTrackBars[i]);
        ModeTrackBars[i]->setValue(modes[i].Setting->Value);
        ModeLabels[i]->setText(ModuleModeLabel(modes[i], ModeTrackBars[i]->value()));
    }
    TrackBar5->setValue(Options_MODPanSeperationLevel.Value);
    Label49->setText(QString::number(TrackBar5->value()));
    TrackBar6->setValue(Options_FadeIn_Out_Msecs.Value);
    Label13->setText(MillisecondsText(TrackBar6->value()));
    // The version and the 32-bit support text are read again on every fill.
    Label7->setText(AudioLibraryVersionText());
    Label9->setText(FloatSupportText());
}

} // namespace morvex
