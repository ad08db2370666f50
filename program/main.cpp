// The morvex4 executable: a small front that loads no toolkit, engine or plug-in library until
// this start is to become the player. It reads the command line first (command_line_options.h):
// `morvex4 --control ...` talks to the running player and ends, --help and a wrong option print
// the usage and end; a start while a player of the same user runs or is starting hands it the
// command line's files and ends, whether that player answers in time or not; only the start
// that holds the player's lock (player_lock.h) loads the player's library (beside this file)
// and runs it, in this same process, so the program's folder and name stay this file's (after
// the environment has been told when no session bus can be had: session_bus_absence.h).
#include "core/command_line_options.h"
#include "core/command_line_paths.h"
#include "plugins/control_client.h"
#include "plugins/control_socket_place.h"
#include "plugins/player_lock.h"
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

// The player gets the files as the front made them absolute, after the program's name; the
// toolkit reads none of them as its own option.
int RunPlayer(char* programName, std::vector<std::string>& files)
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
    std::vector<char*> argv{programName};
    for (std::string& file : files)
        argv.push_back(file.data());
    argv.push_back(nullptr);
    return entry(int(argv.size()) - 1, argv.data());
}

} // namespace

int main(int argc, char** argv)
{
    using namespace morvex;
    static char ownName[] = "morvex4";
    char* programName = argc > 0 && argv[0] ? argv[0] : ownName;
    const std::string usage = CommandLineUsage(programName);
    const CommandLine line = ReadCommandLine(argc, argv);
    switch (line.request) {
    case CommandLineRequest::Control: return RunControlClient(argc, argv);
    case CommandLineRequest::Help: std::fputs(usage.c_str(), stdout); return 0;
    case CommandLineRequest::Wrong:
        std::fprintf(stderr, "%s: %s\n%s", programName, line.complaint.c_str(), usage.c_str());
        return CommandLineWrongExit;
    case CommandLineRequest::Files: break;
    }
    std::vector<std::string> files = CommandLinePaths(line.files, CurrentWorkingFolder());
    const std::string socket = ControlSocketPathFor(std::getenv("XDG_RUNTIME_DIR"), ExecutableFolder());
    // One player per user: a second one beside the first would write over its files when both
    // end. The lock decides which start is the player, also between starts made at the same
    // moment; a player that does not answer is busy or stuck, and still the player.
    UniqueFd lock = OpenPlayerLock(socket);
    HandOverResult handOver = HandOverResult::NoPlayer;
    if (TakePlayerLock(lock) == PlayerLockTake::Held)
        handOver = HandOverToLockHolder(lock, socket, files, PlayerStartWaitMs);
    // Also with the lock in hand: a player that serves without holding it (one of a build before
    // the lock) is still the player.
    if (handOver == HandOverResult::NoPlayer)
        handOver = HandOverToRunningPlayer(socket, files, ControlDefaultWaitMs);
    switch (handOver) {
    case HandOverResult::Taken: return 0;
    case HandOverResult::NoAnswer: std::fputs("The running player did not answer.\n", stderr); return ControlNoAnswer;
    case HandOverResult::TooLarge:
        std::fputs("Too many file names to hand to the running player at once.\n", stderr);
        return CommandLineWrongExit;
    case HandOverResult::NoPlayer: break;
    }
    NoteUnreachableSessionBus();
    // Held until the process ends, after the last exit handler of the player's library; the
    // kernel lets it go then, however the process ends.
    lock.Release();
    return RunPlayer(programName, files);
}
