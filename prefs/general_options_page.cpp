// The "General Options" page; see general_options_page.h.
#include "prefs/general_options_page.h"

#include "prefs/general_options.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvex {

namespace {

// The first six boxes are the player's, the last three the playlist's.
constexpr size_t PlayerBoxCount = 6;

} // namespace

// The page is laid out from the rows of GeneralOptionBoxes(), so a row added there also needs a
// slot in CheckBoxes.
GeneralOptionsPage::GeneralOptionsPage(QWidget* parent)
    : PreferencesPageWidget(QStringLiteral("General Options"), parent)
{
    // Two groups: boxes 0 to 5 go into "General", beside a note about restarting, and the rest go
    // into "Playlist".
    auto* general = new QGroupBox(QStringLiteral("General"));
    auto* generalRow = new QHBoxLayout(general);
    auto* generalBoxes = new QVBoxLayout;
    generalRow->addLayout(generalBoxes);
    generalRow->addWidget(new QLabel(QStringLiteral("--> Restart application to take affect")), 0, Qt::AlignTop);
    auto* playlist = new QGroupBox(QStringLiteral("Playlist"));
    auto* playlistBoxes = new QVBoxLayout(playlist);

    // boxes refers to the static array, so the row reference each lambda captures stays valid
    // after the constructor returns.
    const auto& boxes = GeneralOptionBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(boxes[i].Caption));
        box->setObjectName(QString::fromLatin1(boxes[i].Control));
        (i < PlayerBoxCount ? generalBoxes : playlistBoxes)->addWidget(box);
        // A click, not a change of state: filling the page stores nothing.
        connect(box, &QCheckBox::clicked, this, [&row = boxes[i]](bool checked) { StoreGeneralOption(row, checked); });
        // CheckBoxes is indexed like GeneralOptionBoxes(); FillPage depends on this to pair each
        // box with its setting.
        CheckBoxes[i] = box;
    }
    Button26 = new QPushButton(QStringLiteral("?"));
    Button26->setFixedWidth(28);
    // The "?" button sits below the playlist boxes, under "Advanced Playlist mode", which it
    // explains.
    playlistBoxes->addWidget(Button26, 0, Qt::AlignLeft);
    connect(Button26, &QPushButton::clicked, this, [] { ShowAdvancedPlaylistExplanation(); });

    // Both buttons call plain functions that need nothing from the page, so their lambdas capture
    // nothing.
    Button18 = new QPushButton(QStringLiteral("Default Options"));
    connect(Button18, &QPushButton::clicked, this, [] { AskRestoreDefaultsAtExit(); });
    Button22 = new QPushButton(QStringLiteral("Default Sliders"));
    Button22->setToolTip(QStringLiteral("Reset Volume, Balance, Pitch, Tempo, Samplerate, EQ Preamp Controls"));
    connect(Button22, &QPushButton::clicked, this, [] { ResetDefaultSliders(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button18);
    buttons->addWidget(Button22);
    buttons->addStretch();

    GroupLayout()->addWidget(general);
    GroupLayout()->addWidget(playlist);
    GroupLayout()->addLayout(buttons);
    // The stretch after the groups and the button row keeps them all at the top of the page.
    GroupLayout()->addStretch();
}

void GeneralOptionsPage::FillPage()
{
    const auto& boxes = GeneralOptionBoxes();
    // setChecked does not emit clicked, so filling writes no setting and runs no effect; both
    // arrays have nine entries, so every index is in range.
    for (size_t i = 0; i < boxes.size(); ++i)
        CheckBoxes[i]->setChecked(boxes[i].Setting->Value);
}

} // namespace morvex
