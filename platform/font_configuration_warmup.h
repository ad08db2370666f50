// The system's font configuration, read on a thread of its own while the program starts.
// Reading it (its configuration files and font caches) is the largest single cost of the first
// text the program draws, the splash screen's; started before the toolkit connects to the
// display and the first windows are made, it is ready by the time the toolkit asks for it. The
// toolkit and this thread may ask at the same moment: the font library then reads it twice and
// keeps one, so nothing depends on which comes first.
#pragma once

#include <thread>

namespace morvex {

class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    // Waits for the reading to end.
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

private:
    std::thread m_thread;
};

} // namespace morvex
