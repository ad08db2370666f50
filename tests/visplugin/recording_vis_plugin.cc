// A visualisation plug-in for the host's tests (tests/plugins). It appends one line per call to
// the file named by MORVEX_TEST_VIS_LOG, so a test can check what the host called, in which
// order and with what, even after the library was unloaded. Variants (VXTEST_VARIANT):
//   0 full, 1 without Initialize, 2 without QueryModule, 3 Version 0,
//   4 every procedure but Initialize throws a C++ exception, 5 QueryModule throws.
// MORVEX_TEST_VIS_REQUIRED sets RequiredData (default 7); MORVEX_TEST_VIS_CHANGED=0 makes Render
// report an unchanged picture. Render paints the picture 0xFF102030, plus the left spectrum's
// first band in the blue, after noting whether it found it cleared.
#include "plugins/include/vxvis_plugin.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#define VIS_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr bool kThrows = VXTEST_VARIANT == 4;

void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Log(const char* format, ...)
{
    const char* path = std::getenv("MORVEX_TEST_VIS_LOG");
    if (!path)
        return;
    char line[512];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(line, sizeof line - 1, format, args);
    va_end(args);
    if (length < 0)
        return;
    length = length > int(sizeof line) - 2 ? int(sizeof line) - 2 : length;
    line[length++] = '\n';
    const int file = open(path, O_WRONLY | O_APPEND | O_CREAT, 0600);
    if (file < 0)
        return;
    (void)!write(file, line, size_t(length));
    close(file);
}

int EnvInt(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

void MaybeThrow(const char* where)
{
    if (kThrows)
        throw std::runtime_error(where);
}

void Initialize()
{
    Log("Initialize"); // never throws, so that the other procedures are reached
}

TVisBool Render(uint32_t* video, int32_t width, int32_t height, int32_t pitch, TVisData* data)
{
    bool cleared = true;
    for (int32_t i = 0; i < pitch * height; ++i)
        cleared = cleared && video[i] == 0;
    Log("Render %dx%d pitch %d ms %u cleared %d wave %d %d %d spectrum %d %d", width, height, pitch,
        data->Milliseconds, cleared ? 1 : 0, data->Waveform[0][0], data->Waveform[1][0], data->Waveform[0][511],
        data->Spectrum[0][0], data->Spectrum[1][255]);
    MaybeThrow("Render");
    const uint32_t colour = 0xFF102030u + data->Spectrum[0][0];
    for (int32_t i = 0; i < pitch * height; ++i)
        video[i] = colour;
    return EnvInt("MORVEX_TEST_VIS_CHANGED", 1) != 0;
}

TVisBool SaveSettings(const char* fileName)
{
    Log("SaveSettings %s", fileName);
    MaybeThrow("SaveSettings");
    return 1;
}

TVisBool OpenSettings(const char* fileName)
{
    Log("OpenSettings %s", fileName);
    MaybeThrow("OpenSettings");
    return 1;
}

TVisBool Deinit()
{
    Log("Deinit");
    return 1;
}

TVisBool Clicked(int32_t x, int32_t y, int32_t buttons)
{
    Log("Clicked %d %d %d", x, y, buttons);
    MaybeThrow("Clicked");
    return 1;
}

TVisBool ReceiveQueryInterface(void*)
{
    Log("ReceiveQueryInterface");
    return 1;
}

TVisInfo Info = {
    VXTEST_VARIANT == 3 ? 0u : 1u,
    "Recording test plug-in",
    7,
    VXTEST_VARIANT == 1 ? nullptr : Initialize,
    Render,
    SaveSettings,
    OpenSettings,
    Deinit,
    Clicked,
    ReceiveQueryInterface,
};

struct LoadLog {
    LoadLog() { Log("Load"); }
    ~LoadLog() { Log("Unload"); }
} loadLog;

} // namespace

#if VXTEST_VARIANT == 2
VIS_EXPORT TVisInfo* NotTheQueryFunction() { return &Info; }
#else
VIS_EXPORT TVisInfo* QueryModule()
{
    Log("QueryModule");
    if (VXTEST_VARIANT == 5)
        throw std::runtime_error("QueryModule");
    Info.RequiredData = EnvInt("MORVEX_TEST_VIS_REQUIRED", 7);
    return &Info;
}
#endif
