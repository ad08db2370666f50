// Stores what the setter's caller hands it.
#include "core/quit_request.h"

namespace {

std::function<void()> g_quit;

} // namespace

void SetProgramQuit(std::function<void()> quit)
{
    g_quit = std::move(quit);
}
