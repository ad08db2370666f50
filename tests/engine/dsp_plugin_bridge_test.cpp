// The DSP plug-in bridge: blocks pass through the installed plug-in with the channel's format,
// pass unchanged without one, and clearing the plug-in waits for a block that is inside it.
#include "engine/dsp_plugin_bridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

using namespace morvex;

namespace {

struct FakePlugin {
    std::vector<uint32_t> attached;
    std::vector<uint32_t> detached;
    uint32_t lastLength = 0, lastRate = 0, lastChannels = 0, lastBytesPerSample = 0;
    // For the unloading test: a block waits inside the plug-in until released.
    std::promise<void> entered;
    std::shared_future<void> release;
    std::atomic<int> order{0};
    int exitedAt = -1;

    DSPPluginBridgeTarget Target()
    {
        DSPPluginBridgeTarget t;
        t.Context = this;
        t.Process = [](void* c, float* buffer, uint32_t length, uint32_t rate, uint32_t channels,
                       uint32_t bytesPerSample) {
            auto* self = static_cast<FakePlugin*>(c);
            self->lastLength = length;
            self->lastRate = rate;
            self->lastChannels = channels;
            self->lastBytesPerSample = bytesPerSample;
            for (uint32_t i = 0; i < length / 4; ++i)
                buffer[i] *= 2.0f;
            if (self->release.valid()) {
                self->entered.set_value();
                self->release.wait();
                self->exitedAt = self->order.fetch_add(1);
            }
        };
        t.ChannelAttached = [](void* c, uint32_t ch) { static_cast<FakePlugin*>(c)->attached.push_back(ch); };
        t.ChannelDetached = [](void* c, uint32_t ch) { static_cast<FakePlugin*>(c)->detached.push_back(ch); };
        return t;
    }
};

} // namespace

TEST(DSPPluginBridge, BlocksPassThroughThePluginOrUnchanged)
{
    std::vector<float> block = {0.25f, -0.5f, 0.125f, 1.0f};
    DSPPluginBridgeProcess(block.data(), 16, 44100, 2);
    EXPECT_EQ(block, (std::vector<float>{0.25f, -0.5f, 0.125f, 1.0f}));
    EXPECT_FALSE(DSPPluginBridgeHasPlugin());
    DSPPluginBridgeAttachChannel(7); // nothing to tell

    FakePlugin plugin;
    const DSPPluginBridgeTarget target = plugin.Target();
    SetDSPPluginBridgeTarget(&target);
    EXPECT_TRUE(DSPPluginBridgeHasPlugin());
    DSPPluginBridgeAttachChannel(7);
    DSPPluginBridgeProcess(block.data(), 16, 48000, 1);
    DSPPluginBridgeDetachChannel(7);
    SetDSPPluginBridgeTarget(nullptr);

    EXPECT_EQ(block, (std::vector<float>{0.5f, -1.0f, 0.25f, 2.0f}));
    EXPECT_EQ(plugin.lastLength, 16u);
    EXPECT_EQ(plugin.lastRate, 48000u);
    EXPECT_EQ(plugin.lastChannels, 1u);
    EXPECT_EQ(plugin.lastBytesPerSample, 4u);
    EXPECT_EQ(plugin.attached, std::vector<uint32_t>{7});
    EXPECT_EQ(plugin.detached, std::vector<uint32_t>{7});
}

TEST(DSPPluginBridge, ClearingWaitsForTheBlockInsideThePlugin)
{
    FakePlugin plugin;
    std::promise<void> release;
    plugin.release = release.get_future().share();
    const DSPPluginBridgeTarget target = plugin.Target();
    SetDSPPluginBridgeTarget(&target);

    std::thread mixing([] {
        float block[2] = {0.1f, 0.2f};
        DSPPluginBridgeProcess(block, 8, 44100, 2);
    });
    plugin.entered.get_future().wait();

    int clearedAt = -1;
    std::promise<void> clearedSignal;
    std::thread host([&] {
        SetDSPPluginBridgeTarget(nullptr);
        clearedAt = plugin.order.fetch_add(1);
        clearedSignal.set_value();
    });
    // A correct bridge cannot finish clearing while the block is inside; the wait is only a
    // safety net that gives a faulty one the chance to return early.
    clearedSignal.get_future().wait_for(std::chrono::milliseconds(200));
    release.set_value();
    host.join();
    mixing.join();
    EXPECT_LT(plugin.exitedAt, clearedAt);

    float after[2] = {0.1f, 0.2f};
    DSPPluginBridgeProcess(after, 8, 44100, 2);
    EXPECT_EQ(after[0], 0.1f);
}
