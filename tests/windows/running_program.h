// The program started the way a user starts it, on a fresh program folder: windows created, the
// main window shown (settings, engine, built-in skin) and the click procedures bound. With the
// fake engine (the default) every engine call is logged; with the real one it plays on SDL's
// dummy device. Dialogs are answered by the recording user-interface service.
#pragma once

#include "engine/engine_registry.h"
#include "program/program_body.h"
#include "tests/support/fake_audio_engine.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "windows/deck_form.h"
#include "windows/skin_actions.h"

#include <memory>

namespace morvex::test {

class RunningProgram {
public:
    enum Engine { Fake, Real };

    explicit RunningProgram(Engine engine = Fake)
    {
        InitialiseProgramModules();
        if (engine == Fake) {
            ClearAudioAPIRegistry();
            fake = std::make_unique<FakeAudioEngine>();
        }
        StartProgram({});
        DeckForm->show();
        RegisterSkinActions();
    }

    ~RunningProgram() { Close(); }

    // Closes the main window (the settings and the playlist are written) and ends the program.
    void Close()
    {
        if (m_closed)
            return;
        m_closed = true;
        if (DeckForm)
            DeckForm->close();
        FinishProgram();
    }

    TempProgramFolder folder;
    UiRecorder ui;
    std::unique_ptr<FakeAudioEngine> fake;

private:
    bool m_closed = false;
};

} // namespace morvex::test
