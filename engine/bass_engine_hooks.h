// Seams between the BASS engine's opening code and the pieces other parts of the engine
// provide: the fade set-up, the internet stream's tags and callbacks and the station record.
// Each is a plain function pointer that the owning module installs; an unset pointer means
// "nothing to do".
#pragma once

#include <QString>
#include <cstdint>

namespace morvex {

// Effects and stream titles.
struct BassEngineStreamHooks {
    // Prepares the fade ramp for a newly opened channel.
    void (*PrepareFade)(uint32_t Channel) = nullptr;
    // Reads an internet stream's tags and sets its title callbacks (on the opening thread).
    void (*ReadStreamTags)(uint32_t Channel) = nullptr;
    // The download callback handed to the library with the status-text flag.
    void (*DownloadProc)(const void* Buffer, uint32_t Length, void* User) = nullptr;
    // Clears the station's name and its new-name flag.
    void (*ClearStationName)() = nullptr;
};
inline BassEngineStreamHooks BassStreamHooks;

} // namespace morvex
