// One fuzz target per parser of outside input. A target is written once:
//
//     MORVEX_FUZZ_TARGET(skin_text_ini) { ...feed data/size to the parser...; return 0; }
//
// Built as its own libFuzzer program (scripts/fuzz.sh: clang, MORVEX_LIBFUZZER defined) the body
// becomes LLVMFuzzerTestOneInput. In the test suite the same body registers itself by name, and
// the replay test runs every input kept in fuzz/<target>/kept/ through it under the normal
// sanitizer build, so a fault once found stays fixed.
#pragma once

#include "plugins/include/vxinput_plugin.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvex::fuzz {

using TargetFunction = int (*)(const uint8_t* data, size_t size);

struct Target {
    const char* name;
    TargetFunction run;
};

// Every target linked into this program, in registration order.
std::vector<Target>& Targets();

struct TargetRegistration {
    TargetRegistration(const char* name, TargetFunction run) { Targets().push_back({name, run}); }
};

// Once per process: no display, no sound card, the program's application object and a
// temporary program folder (settings, skins and unpacked files land there).
void InitialiseEnvironment();

// A folder of the temporary program folder, created when missing, with a trailing "/".
QString ScratchFolder(const QString& name);
// Writes the input to a file of the scratch folder and returns its path.
QString WriteInput(const QString& name, const uint8_t* data, size_t size);
// Writes bytes to folder + name.
void WriteFileIn(const QString& folder, const QString& name, const uint8_t* data, size_t size);

// Message boxes go to a recording stand-in; this drops what it recorded so far.
void ForgetMessages();

// A list file of the program folder written from the input, after the copies that earlier
// runs kept of it ("<name>.damaged...") are removed.
void WriteListFile(const QString& name, const uint8_t* data, size_t size);
// The input is kept beside its list file whole, or no copy of it exists: false otherwise.
bool KeptWholeOrNotAtAll(const QString& name, const uint8_t* data, size_t size);

// The built-in skin's files put in the resource registry once (the loader's fallback).
void EnsureBuiltInSkin();
// What the windows read of a loaded control table: each window's layout, inner area and list
// placement at its own size and at a few others.
void WalkSkinLayout();

// The audio layer started once on the null device with the manual clock.
void EnsureAudioLayer();

// An input plug-in living in the fuzz program itself, put at the end of the host's table of
// loaded plug-ins while the object lives.
class InstalledInputPlugin {
public:
    explicit InstalledInputPlugin(Tvxinput_plugin_structure* plugin);
    ~InstalledInputPlugin();
    InstalledInputPlugin(const InstalledInputPlugin&) = delete;
    InstalledInputPlugin& operator=(const InstalledInputPlugin&) = delete;
};

} // namespace morvex::fuzz

#ifdef MORVEX_LIBFUZZER
#define MORVEX_FUZZ_ENTRY(name)                                             \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                      \
    {                                                                       \
        morvex::fuzz::InitialiseEnvironment();                              \
        return 0;                                                           \
    }                                                                       \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) \
    {                                                                       \
        return FuzzTarget_##name(data, size);                               \
    }
#else
#define MORVEX_FUZZ_ENTRY(name) \
    static const morvex::fuzz::TargetRegistration FuzzRegistration_##name(#name, &FuzzTarget_##name);
#endif

#define MORVEX_FUZZ_TARGET(name)                                    \
    static int FuzzTarget_##name(const uint8_t* data, size_t size); \
    MORVEX_FUZZ_ENTRY(name)                                         \
    static int FuzzTarget_##name(const uint8_t* data, size_t size)
