// Where no session message bus runs and none can be started, the front says so in the
// environment before the player's libraries load. Without a bus address, the message-bus
// library that the toolkit (accessibility, at the first window shown) and SDL use tries to start
// a bus by forking the whole process and running dbus-launch. Where that program is not
// installed the attempt can only fail, yet each attempt copies the process's page tables, makes
// its pages copy-on-write, and the toolkit waits for the answer on the main thread: about 20 ms
// of every start on a desktop without a bus (a bare window manager started without one).
#pragma once

namespace morvex {

// True when no session bus can be reached or started: no bus address, no bus socket in the
// runtime folder, and no dbus-launch in `launcherFolder` (where the bus library looks first)
// or in any folder of `path`. Null or empty arguments count as absent.
bool SessionBusUnreachable(const char* address, const char* runtimeFolder, const char* path,
                           const char* launcherFolder);

// When this process's environment has no reachable session bus (SessionBusUnreachable, the
// launcher looked for in /usr/bin and PATH), sets DBUS_SESSION_BUS_ADDRESS to an address of no
// known kind, which every bus library refuses at once instead of trying to start a bus.
void NoteUnreachableSessionBus();

} // namespace morvex
