/*
 * Test DSP plug-in: negates and halves every sample (x becomes -x/2, exact in float), so a
 * test can check what the channel returns sample by sample. It logs its main-thread calls to
 * "dsp_calls.log" in its folder; the blocks it processes are only counted (the mixing thread
 * must not write files) and reported, with the block format, when it is stopped.
 * VXTEST_INIT_RESULT is what Init answers (1 builds a plug-in that fails to initialise).
 */
#include "plugins/include/vxdsp_plugin.h"
#include "tests/plugins/test_libraries/call_log.h"

#include <stdatomic.h>

#define EXPORT __attribute__((visibility("default")))

#ifndef VXTEST_INIT_RESULT
#define VXTEST_INIT_RESULT 0
#endif

static Tvxdsp_plugin_structure g_plugin;
static atomic_ulong g_blocks;
static atomic_uint g_rate, g_channels, g_bytesPerSample;

static int32_t Init(const char *folder)
{
    OpenCallLog(folder, "dsp_calls.log");
    LogCall("Init %s %s", folder, g_plugin.LibInstance ? "with handle" : "without handle");
    atomic_store(&g_blocks, 0);
    return VXTEST_INIT_RESULT;
}

static void Configure(void)
{
    LogCall("Configure");
}

static void Process(void *buffer, uint32_t length, uint32_t sampleRate, uint32_t channels, uint32_t bytesPerSample)
{
    float *samples = buffer;
    for (uint32_t i = 0; i < length / sizeof(float); ++i)
        samples[i] = -0.5f * samples[i];
    atomic_store(&g_rate, sampleRate);
    atomic_store(&g_channels, channels);
    atomic_store(&g_bytesPerSample, bytesPerSample);
    atomic_fetch_add(&g_blocks, 1);
}

static void ChannelAttached(uint32_t channel)
{
    LogCall("Attached %u", channel);
}
static void ChannelDetached(uint32_t channel)
{
    LogCall("Detached %u", channel);
}

static void Stop(void)
{
    if (atomic_load(&g_blocks) > 0)
        LogCall("Processed %u %u %u", atomic_load(&g_rate), atomic_load(&g_channels), atomic_load(&g_bytesPerSample));
    LogCall("Stop");
}

static void Quit(void)
{
    LogCall("Quit");
}
static void Start(void)
{
    LogCall("Start");
}

static Tvxdsp_plugin_INFO g_info = {12, "Test DSP: negate and halve", 0};

EXPORT Tvxdsp_plugin_structure *vxdsp_Plugin_Interface(void)
{
    g_plugin.Info = &g_info;
    g_plugin.Init = Init;
    g_plugin.Configure = Configure;
    g_plugin.Process = Process;
    g_plugin.ChannelAttached = ChannelAttached;
    g_plugin.ChannelDetached = ChannelDetached;
    g_plugin.Quit = Quit;
    g_plugin.Stop = Stop;
    g_plugin.Start = Start;
    return &g_plugin;
}
