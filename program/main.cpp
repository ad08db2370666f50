// The morvex4 executable: a small front that loads no toolkit, engine or plug-in library until
// this start is to become the player. `morvex4 --control ...` talks to the running player and
// ends; a start while a player of the same user runs hands it the command line's files and
// ends; only otherwise is the player's library (beside this file) loaded and run, in this
// same process, so the program's folder and name stay this file's (after the environment has
// been told when no session bus can be had: session_bus_absence.h).
#include "core/command_line_paths.h"
#include "plugins/control_client.h"
#include "plugins/control_socket_place.h"
#include "plugins/second_start.h"
#include "program/player_entry.h"
#include "program/session_bus_absence.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

int RunPlayer(int argc, char** argv)
{
    // Beside this file, or where the build put it when this file was linked elsewhere. Never
    // closed: the player's own exit handlers run from its code at the process's end. Its calls
    // into the toolkit and the system are bound at their first call, as a linked program's
    // are: binding them all at once (RTLD_NOW) cost every start a third of its time before the
    // program body. The library is linked with every symbol defined, so none can be missing.
    constexpr int mode = RTLD_LAZY | RTLD_GLOBAL;
    const std::string beside = morvex::ExecutableFolder() + MORVEX_PLAYER_LIBRARY_NAME;
    void* player = ::access(beside.c_str(), F_OK) == 0 ? ::dlopen(beside.c_str(), mode)
                                                       : ::dlopen(MORVEX_PLAYER_LIBRARY_BUILT, mode);
    if (!player) {
        std::fprintf(stderr, "Cannot load the player: %s\n", ::dlerror());
        return 127;
    }
    using Entry = int (*)(int, char**);
    const auto entry = reinterpret_cast<Entry>(::dlsym(player, MORVEX_PLAYER_ENTRY_NAME));
    if (!entry) {
        std::fprintf(stderr, "Cannot load the player: %s\n", ::dlerror());
        return 127;
    }
    return entry(argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace morvex;
    if (IsControlClientCall(argc, argv))
        return RunControlClient(argc, argv);
    std::vector<std::string> files;
    if (HandOverArguments(argc, argv, CurrentWorkingFolder(), files)) {
        const std::string socket = ControlSocketPathFor(std::getenv("XDG_RUNTIME_DIR"), ExecutableFolder());
        switch (HandOverToRunningPlayer(socket, files, ControlDefaultWaitMs)) {
        case HandOverResult::Taken: return 0;
        case HandOverResult::NoAnswer:
            std::fprintf(stderr, "The running player did not answer; starting another.\n");
            break;
        case HandOverResult::NoPlayer: break;
        }
    }
    NoteUnreachableSessionBus();
    return RunPlayer(argc, argv);
}
