// The main window: the player's front panel. It is the first window the program creates, so
// closing it ends the program. Its first show runs the tail of the start-up (settings, engine,
// skin, plug-ins, timers) and its close query runs the shut-down.
#pragma once

#include "skin/skin_unit_template_form.h"

namespace morvex {

class TDeckForm : public TSkinUnitTemplateForm {
public:
    explicit TDeckForm(QWidget* parent = nullptr);

    void FormCreate();
    // Every show; the start-up tail runs only on the first one.
    void FormShow() override;
    // Runs the shut-down; CanClose stays True.
    void FormCloseQuery(bool& CanClose) override;
    // Other player windows may still be visible: closing the main window ends the program.
    void FormClose() override;
};

inline TDeckForm* DeckForm = nullptr;
// True from program start until the first show has run the start-up tail.
inline bool DeckFirstShowPending = false;

} // namespace morvex
