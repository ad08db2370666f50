// What a command line asks of the program, read once by the small front before anything of the
// player is loaded, so that a start that becomes the player and one that hands its files to the
// running player take the same files, and an option neither knows starts nothing. Plain C++
// without the toolkit: the front builds this file too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvex {

enum class CommandLineRequest {
    Files,   // the player with these files (a running one is handed them; none: to the front)
    Control, // --control as the first argument: the external-control client reads the rest
    Help,    // --help or -h: the usage on the output stream
    Wrong,   // an option the program does not know: the usage on the error stream
};

struct CommandLine {
    CommandLineRequest request = CommandLineRequest::Files;
    // The files and addresses, in order, as given (for Files).
    std::vector<std::string> files;
    // Why the command line is Wrong, a line without its newline.
    std::string complaint;
};

// How a wrong command line ends the program, --control's included.
inline constexpr int CommandLineWrongExit = 2;

// An argument beginning with '-' is an option, in any place among the files, up to "--", which
// ends the options: a file whose name begins with '-' comes after it, or as ./-name. The first
// option that is no help, or a --control that is not the first argument, makes the command line
// Wrong; otherwise a help option makes it Help.
CommandLine ReadCommandLine(int argc, char** argv);

// The program's usage, a few lines ending with a newline; ProgramName as it was called.
std::string CommandLineUsage(std::string_view ProgramName);

} // namespace morvex
