// The command line as the front reads it for both kinds of start: which arguments are options,
// where "--" ends them, and the files either start takes, made absolute from the start's folder.
#include "core/command_line_options.h"
#include "core/command_line_paths.h"

#include <gtest/gtest.h>

using namespace morvex;

// Checks ReadCommandLine's choice of request together with the file list that CommandLinePaths
// makes absolute against the start folder "/home/u/music".
TEST(CommandLine, TellsOptionsFromFilesAndMakesTheFilesAbsolute)
{
    using enum CommandLineRequest;
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
        CommandLineRequest request;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"no arguments", {}, Files, {}},
        {"relative, absolute and an address",
         {"song.mp3", "../b/c.ogg", "/m/d.flac", "http://radio.example/s"},
         Files,
         {"/home/u/music/song.mp3", "/home/u/music/../b/c.ogg", "/m/d.flac", "http://radio.example/s"}},
        {"an address in any letter case; another scheme is a name",
         {"MMS://radio.example/s", "https://radio.example/a.mp3"},
         Files,
         {"MMS://radio.example/s", "/home/u/music/https://radio.example/a.mp3"}},
        {"an empty argument", {"", "a.mp3"}, Files, {"/home/u/music/a.mp3"}},
        {"names beginning with '-' after \"--\" and as ./-name",
         {"a.mp3", "--", "-b.mp3", "--help", "-", "--", "--control"},
         Files,
         {"/home/u/music/a.mp3", "/home/u/music/-b.mp3", "/home/u/music/--help", "/home/u/music/-", "/home/u/music/--",
          "/home/u/music/--control"}},
        {"./-name", {"./-c.mp3"}, Files, {"/home/u/music/./-c.mp3"}},
        {"--help", {"--help"}, Help, {}},
        {"-h among files", {"a.mp3", "-h"}, Help, {}},
        {"an unknown option after files", {"a.mp3", "--bogus"}, Wrong, {}},
        {"an unknown option wins over --help", {"--help", "--version"}, Wrong, {}},
        {"a lone dash", {"-"}, Wrong, {}},
        {"an option of the toolkit's", {"-platform", "xcb", "a.mp3"}, Wrong, {}},
        {"--wait without --control", {"--wait", "3"}, Wrong, {}},
        {"--control not first", {"a.mp3", "--control", "6137"}, Wrong, {}},
        {"--control first", {"--control", "6137", "--wait", "1"}, Control, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // argv[0] stands for the program name, as at a real start, so the case's arguments begin
        // at argv[1]; const_cast only fits the char** the reader takes.
        std::vector<char*> argv{const_cast<char*>("morvex4")};
        for (const char* argument : c.arguments)
            argv.push_back(const_cast<char*>(argument));
        const CommandLine line = ReadCommandLine(int(argv.size()), argv.data());
        EXPECT_EQ(line.request, c.request);
        // The file list is compared for every request, so a Help, Wrong or Control reading must
        // also leave the files empty.
        EXPECT_EQ(CommandLinePaths(line.files, "/home/u/music"), c.files);
        // A complaint is written exactly when the request is Wrong; its text is printed if the
        // check fails.
        EXPECT_EQ(line.complaint.empty(), c.request != Wrong) << line.complaint;
    }
}
