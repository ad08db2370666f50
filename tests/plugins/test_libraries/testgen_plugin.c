/*
 * Test general plug-in: logs its calls as "<name> <call>" to "gen_calls.log" in its folder,
 * so that several of them share one log and a test sees their order. VXTEST_NAME names it.
 */
#include "plugins/include/vxgen_plugin.h"
#include "tests/plugins/test_libraries/call_log.h"

#define EXPORT __attribute__((visibility("default")))

static Tvxgen_plugin_structure g_plugin;

static int32_t Init(const char *folder)
{
    OpenCallLog(folder, "gen_calls.log");
    LogCall("%s Init %s %s", VXTEST_NAME, folder, g_plugin.LibInstance ? "with handle" : "without handle");
    return 0;
}

static void Configure(void)
{
    LogCall("%s Configure", VXTEST_NAME);
}
static void Quit(void)
{
    LogCall("%s Quit", VXTEST_NAME);
}

static Tvxgen_plugin_INFO g_info = {2, "Test general plug-in " VXTEST_NAME, 0};

EXPORT Tvxgen_plugin_structure *vxgen_Plugin_Interface(void)
{
    g_plugin.Info = &g_info;
    g_plugin.Init = Init;
    g_plugin.Configure = Configure;
    g_plugin.Quit = Quit;
    return &g_plugin;
}
