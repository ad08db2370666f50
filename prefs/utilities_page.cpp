// The "Utilities" page; see utilities_page.h.
#include "prefs/utilities_page.h"

#include "core/call_hook.h"
#include "core/ui_service.h"
#include "engine/audio_engine_interface.h"
#include "prefs/prefs_hooks.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvex {

namespace {

// The engine builds the report and shows it; a fault on the way is swallowed.
void ShowEngineReport(ProcedureType Report)
{
    // The catch-all keeps any exception from the engine's report from leaving the button's clicked
    // handler, so a failed report just shows nothing and the page stays usable.
    try {
        Report();
    } catch (...) {
    }
}

} // namespace

UtilitiesPage::UtilitiesPage(QWidget* parent) : PreferencesPageWidget(QStringLiteral("Utilities"), parent)
{
    auto* info = new QGroupBox(QStringLiteral("System Information"));
    auto* buttons = new QVBoxLayout(info);
    Button4 = new QPushButton(QStringLiteral("Sound Device Info"));
    Button15 = new QPushButton(QStringLiteral("CD Drives Info"));
    Button5 = new QPushButton(QStringLiteral("System Information"));
    // Each button keeps its own width and sits at the left of the group, one under another,
    // instead of stretching across it.
    for (QPushButton* button : {Button4, Button15, Button5})
        buttons->addWidget(button, 0, Qt::AlignLeft);
    GroupLayout()->addWidget(info);
    // The stretch below the group holds it at the top of the page.
    GroupLayout()->addStretch();
    connect(Button4, &QPushButton::clicked, this, [] { ShowEngineReport(MORVEX_AUDIOVIDEO_API_GetDeviceReport); });
    connect(Button15, &QPushButton::clicked, this, [] { ShowEngineReport(MORVEX_AUDIOVIDEO_API_GetCDDriveReport); });
    // Unlike the other two, this button goes through a preferences hook, which opens the system
    // information window modally when that window exists.
    connect(Button5, &QPushButton::clicked, this, [] { CallHook(PrefsHooks.ShowSystemInformation); });
}

} // namespace morvex
