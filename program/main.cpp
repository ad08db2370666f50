// The morvex4 executable: everything happens in the program body.
#include "program/program_body.h"

int main(int argc, char** argv)
{
    return morvex::MainProgramBody(argc, argv);
}
