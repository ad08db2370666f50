// The link between the engine's DSP chain and the DSP plug-in host. The host installs the loaded
// plug-in's entry points here; the engine's bridge DSP hands every block to them on the mixing
// thread and tells them about the channel being switched in and out.
//
// Unloading: the host calls SetDSPPluginBridgeTarget(nullptr) before it unloads the plug-in.
// That call returns only after the mixing thread has left the plug-in, and no block enters it
// afterwards, so the plug-in's code is never run while (or after) it is being unloaded.
#pragma once

#include <cstdint>

namespace morvex {

// One loaded DSP plug-in as the host presents it; the host owns the record and keeps it alive
// until it has cleared the target again. Process must not block or allocate.
struct DSPPluginBridgeTarget {
    void* Context = nullptr;
    void (*Process)(void* Context, float* Buffer, uint32_t Length, uint32_t SampleRate, uint32_t Channels,
                    uint32_t BytesPerSample) = nullptr;
    void (*ChannelAttached)(void* Context, uint32_t Channel) = nullptr;
    void (*ChannelDetached)(void* Context, uint32_t Channel) = nullptr;
};

// Host side (main thread). Null clears the target and waits until no block is inside it.
void SetDSPPluginBridgeTarget(const DSPPluginBridgeTarget* Target);

// Engine side.
bool DSPPluginBridgeHasPlugin();
void DSPPluginBridgeAttachChannel(uint32_t Channel);
void DSPPluginBridgeDetachChannel(uint32_t Channel);
// Mixing thread: the block (32-bit float samples) passes through the plug-in, or unchanged
// when none is loaded.
void DSPPluginBridgeProcess(float* Buffer, uint32_t Length, uint32_t SampleRate, uint32_t Channels);

} // namespace morvex
