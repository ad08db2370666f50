/*
 * Test input plug-in for audio streams (kind 0): only its formats matter, which join the
 * player's file types. It has no session procedures at all, as such a plug-in may.
 */
#include "plugins/include/vxinput_plugin.h"

#define EXPORT __attribute__((visibility("default")))

static const Tvxinput_plugin_Format_Record g_formats[] = {
    {"Test stream", ".tst"},
    {"Again a known type", ".MP3"},
    {"No extension", ""},
};
/* Built a second time with an absurd count, as a broken plug-in may report. */
#ifndef VXTEST_FORMAT_COUNT
#define VXTEST_FORMAT_COUNT 3
#endif
static Tvxinput_plugin_INFO g_info = {
    7, "Test stream reader", vxinput_KindStream, "teststream", VXTEST_FORMAT_COUNT, g_formats};
static Tvxinput_plugin_structure g_plugin = {0, 0, 0, &g_info, 0, 0, 0, 0};

EXPORT Tvxinput_plugin_structure *vxinput_Plugin_Interface(void)
{
    return &g_plugin;
}
