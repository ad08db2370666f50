// Reading the command line's options; see command_line_options.h.
#include "core/command_line_options.h"

namespace morvex {

CommandLine ReadCommandLine(int argc, char** argv)
{
    CommandLine line;
    // --control is looked for only as the very first argument and before any option is read, so
    // the external-control client gets the rest of the line untouched; its numbers and --wait are
    // never judged as options here.
    if (argc >= 2 && std::string_view(argv[1]) == "--control") {
        line.request = CommandLineRequest::Control;
        return line;
    }
    bool help = false;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Once "--" was seen, every argument is a file. Before it, an empty argument also counts
        // as a file.
        if (!options || argument.empty() || argument.front() != '-') {
            line.files.emplace_back(argument);
        } else if (argument == "--") {
            options = false;
        } else if (argument == "--help" || argument == "-h") {
            help = true;
        } else {
            // The first unknown option ends the reading at once and drops the files gathered so
            // far. For example, "a.mp3 -x b.mp3" gives Wrong with the complaint unknown option
            // "-x" and no files.
            line.request = CommandLineRequest::Wrong;
            line.complaint = argument == "--control" ? "--control must be the first argument"
                                                     : "unknown option \"" + std::string(argument) + '"';
            line.files.clear();
            return line;
        }
    }
    // Help is settled only after the whole line was read, so an unknown option anywhere wins:
    // "--help -x" is Wrong, not Help.
    if (help) {
        line.request = CommandLineRequest::Help;
        line.files.clear();
    }
    return line;
}

std::string CommandLineUsage(std::string_view ProgramName)
{
    // An empty program name falls back to "morvex4" in both usage lines.
    const std::string name(ProgramName.empty() ? std::string_view("morvex4") : ProgramName);
    return "Usage: " + name + " [FILE|ADDRESS]...\n"
           + "       " + name + " --control NUMBER [LPARAM] [--wait SECONDS]\n"
           + "Starts the player with the files and internet addresses for its playlist; while a\n"
             "player runs, hands them to it (without any, brings it to the front) and ends.\n"
             "\"--\" ends the options: a file whose name begins with \"-\" comes after it, or as ./-name.\n"
             "--control sends one external-control message (6121..6220) to the running player and\n"
             "prints its answer, waiting at most 3 seconds or SECONDS.\n"
             "--help, -h: this text.\n";
}

} // namespace morvex
