// Entry of every test program: no display and no sound card (the offscreen Qt platform and
// SDL's dummy audio driver, unless the caller chose others), no shared runtime folder, the
// program's own application object (tests create widgets and timers), the hooks through which
// lower folders reach higher ones filled in as the program's start-up fills them, then GoogleTest.
#include "core/application.h"
#include "plugins/input_plugin_installation.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    // The external-control socket of a player under test lives in its own program folder, never
    // beside the user's real player.
    qunsetenv("XDG_RUNTIME_DIR");
    testing::InitGoogleTest(&argc, argv);
    morvex::Application app(argc, argv);
    morvex::InstallInputPluginHost();
    return RUN_ALL_TESTS();
}
