// The program body: start-up in its fixed order, the event loop, and what runs after it.
#pragma once

#include <QStringList>

namespace morvex {

// The program's entry: argv[0] the program's name, then the command line's files as the front
// read them and made them absolute (command_line_options.h, command_line_paths.h).
int MainProgramBody(int argc, char** argv);

// The pieces of the program body, in the order it runs them (tests run them one by one).
// Module start: the built-in skin, the playlist's state, the input plug-in host's hooks, the
// engine interface's defaults, the engine's registration,
// the main window's first show marked pending.
void InitialiseProgramModules();
// After the application object exists: title, settings defaults, the twenty windows, working
// folders, default playlist, file-type table and the command-line files (arguments without
// the program's own name).
void StartProgram(const QStringList& arguments);
// Before the start-up: a quit asked for from now on is held until the start-up (up to the end
// of the main window's first show) is done; then it closes the main window (the hook
// InstallHooks fills).
void BeginProgramStartUp();
// Shows the main window and runs the event loop until the main window closes.
int RunProgram();
// After the event loop: the window system's parameter restored, the windows destroyed.
void FinishProgram();

// The files after the program's name in the entry's argv, as a second start's are handed over
// (command_line_names.h): every name keeping its bytes, so one that is not UTF-8 still names
// its file.
QStringList CommandLineArguments(int argc, char** argv);

} // namespace morvex
