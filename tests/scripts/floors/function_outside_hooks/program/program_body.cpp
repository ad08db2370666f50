// The program fills the core's functions, none of them declared as a hook.
#include "core/quit_request.h"

void StartProgram()
{
    SetProgramQuit([] {});
    CloseMainWindow = [] {};
}
