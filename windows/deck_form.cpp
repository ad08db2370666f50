// The main window's events; see deck_form.h. The start-up tail and the shut-down are in
// deck_form_lifecycle.cpp.
#include "windows/deck_form.h"

#include "core/program_windows.h"
#include "engine/audio_engine_interface.h"
#include "windows/deck_timer.h"

#include <QCoreApplication>

namespace morvex {

TDeckForm::TDeckForm(QWidget* parent) : TSkinUnitTemplateForm(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("DeckForm"));
    setWindowTitle(QStringLiteral("MORVEX_Deck"));
    setAcceptDrops(true);
    resize(275, 116);
    FormCreate();
}

void TDeckForm::FormCreate()
{
    // The engine and the plug-in hosts use the main window as the owner of their messages.
    MORVEX_AUDIOVIDEO_API_MainWindowHandle = this;
    // Registered now, started with the other window timers at the end of the first show.
    InstallDeckTimer(*this);
}

void TDeckForm::FormClose() { QCoreApplication::quit(); }

} // namespace morvex
