// One way to ask the program to end (a quit signal, the window manager closing the main
// window), safe at any moment of the start-up. The start-up is not made to be cut in two: a
// request that comes while it runs closes the boxes it waits on, lets later ones pass without
// waiting, and is held until the start-up is done; only then does the program end, through
// its close query, once. How it ends is the program's hook (core_hooks.h).
#pragma once

namespace morvex {

// The start-up runs from BeginStartUp to EndStartUp; EndStartUp hands a held request to the
// event loop, which runs it as soon as it turns.
void BeginStartUp();
void EndStartUp();
bool StartUpRunning();
// Ends the program now, or when the start-up is done while it runs.
void RequestProgramQuit();
// A request waits for the end of the start-up.
bool ProgramQuitHeld();
// The program is to end and has not yet begun to: a request is held, or a quit signal waits
// for the event loop (QuitSignals::Waiting). Long work on the interface thread looks at it and
// stops, so the program ends when it is asked to, not after the work.
bool ProgramQuitAsked();
// Since a request was held, nobody answers the program's dialogs: the Qt dialogs return at
// once as if closed.
bool DialogsAnsweredAtOnce();

} // namespace morvex
