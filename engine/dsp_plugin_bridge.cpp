// The bridge's hand-over: the mixing thread marks itself inside before it reads the target, and
// the host clears the target before it waits for that mark to drop. With sequentially consistent
// operations on both sides, either the block sees the cleared target or the host sees the block
// inside and waits; a block can never call into a plug-in the host has already let go.
#include "engine/dsp_plugin_bridge.h"

#include <atomic>
#include <thread>

namespace morvex {

namespace {

std::atomic<const DSPPluginBridgeTarget*> g_target{nullptr};
std::atomic<int> g_blocksInside{0};

} // namespace

void SetDSPPluginBridgeTarget(const DSPPluginBridgeTarget* Target)
{
    g_target.store(Target);
    if (Target)
        return;
    while (g_blocksInside.load() != 0)
        std::this_thread::yield();
}

bool DSPPluginBridgeHasPlugin()
{
    return g_target.load() != nullptr;
}

void DSPPluginBridgeAttachChannel(uint32_t Channel)
{
    if (const DSPPluginBridgeTarget* target = g_target.load(); target && target->ChannelAttached)
        target->ChannelAttached(target->Context, Channel);
}

void DSPPluginBridgeDetachChannel(uint32_t Channel)
{
    if (const DSPPluginBridgeTarget* target = g_target.load(); target && target->ChannelDetached)
        target->ChannelDetached(target->Context, Channel);
}

void DSPPluginBridgeProcess(float* Buffer, uint32_t Length, uint32_t SampleRate, uint32_t Channels)
{
    g_blocksInside.fetch_add(1);
    if (const DSPPluginBridgeTarget* target = g_target.load(); target && target->Process)
        target->Process(target->Context, Buffer, Length, SampleRate, Channels, 4);
    g_blocksInside.fetch_sub(1);
}

} // namespace morvex
