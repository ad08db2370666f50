// A channel's DSP callbacks and effects, run on every block in priority order (higher first,
// equal priorities in the order they were set).
//
// The mixing thread reads the chain without ever waiting: the chain keeps two fixed-size
// entry tables and an index of the live one. A change (on any other thread) writes the idle
// table, publishes it, and then waits until no reader is left on the old one before it frees
// anything. Changes made from inside a DSP callback (on the mixing thread itself) do not wait
// (what they remove is freed by a later change or with the chain), and they fail while a change
// on another thread is under way.
#pragma once

#include "platform/bass/bass.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace morvex::bass {

// A built-in effect (BASS_ChannelSetFX). Process() runs on the mixing thread; parameter calls
// come from other threads and must be safe against it.
class Effect {
public:
    virtual ~Effect() = default;
    virtual void Process(float* samples, size_t frames, uint32_t channels, uint32_t rate) = 0;
    virtual bool SetParameters(const void* params) = 0;
    virtual bool GetParameters(void* params) const = 0;
};

// Makes the effect of a BASS_FX_* type, or null when the type is unknown.
std::unique_ptr<Effect> MakeEffect(uint32_t type);

class DspChain {
public:
    static constexpr size_t kMaxEntries = 64;

    DspChain();
    ~DspChain();
    DspChain(const DspChain&) = delete;
    DspChain& operator=(const DspChain&) = delete;

    // Adds a callback; returns its handle (unique in the layer), 0 when the chain is full.
    HDSP AddDsp(DSPPROC* proc, void* user, int priority);
    // Adds an effect; returns its handle, 0 when the chain is full.
    HFX AddEffect(std::unique_ptr<Effect> effect, int priority);
    // Removes a callback or an effect by handle; false when it is not in the chain.
    bool Remove(uint32_t handle);
    // The effect of a handle (for BASS_FXSetParameters), or null. The caller must hold a
    // reference to the owning channel while it uses the effect.
    Effect* FindEffect(uint32_t handle);

    // Runs the chain on `frames` interleaved float frames of the channel `channel` (its
    // `channels` and `rate`). DSP callbacks get the float samples when BASS_CONFIG_FLOATDSP is
    // set or the channel is a float channel (`isFloat`), else 16-bit samples converted there and
    // back.
    void Process(HCHANNEL channel, uint32_t channels, uint32_t rate, bool isFloat, float* samples, size_t frames);

private:
    struct Entry {
        uint32_t handle = 0;
        int priority = 0;
        DSPPROC* proc = nullptr;
        void* user = nullptr;
        Effect* effect = nullptr; // owned through m_effects
    };
    struct Table {
        std::array<Entry, kMaxEntries> entries;
        size_t count = 0;
    };

    std::unique_lock<std::mutex> LockForChange();
    uint32_t Insert(Entry entry, std::unique_ptr<Effect> effect = nullptr);
    void Publish(Table& next);

    std::array<Table, 2> m_tables;
    std::atomic<int> m_live{0};
    std::array<std::atomic<int>, 2> m_readers{};
    std::mutex m_writeMutex;                        // serialises changes
    std::vector<std::unique_ptr<Effect>> m_effects; // owned effects, live and retired
    std::vector<std::unique_ptr<Effect>> m_retired; // removed while a reader could see them
};

} // namespace morvex::bass
