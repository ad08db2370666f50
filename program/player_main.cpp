// The player's library entry: the morvex4 executable calls it once it knows that this start is
// to become the player (no --control, no help or wrong option, no running player to hand the
// files to), with the program's name and the command line's files as it made them absolute.
#include "program/player_entry.h"
#include "program/program_body.h"

extern "C" __attribute__((visibility("default"))) int MORVEX_PLAYER_ENTRY(int argc, char** argv)
{
    return morvex::MainProgramBody(argc, argv);
}
