// The program body: start-up in its fixed order, the event loop, and what runs after it.
#pragma once

namespace morvex {

int MainProgramBody(int argc, char** argv);

} // namespace morvex
