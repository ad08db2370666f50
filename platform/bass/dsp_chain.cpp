// DSP chain: two entry tables, one live. Readers (the mixing thread) mark the table they use
// in a counter; writers fill the idle table, publish it and wait for the old table's readers
// to leave before anything it referred to is freed.
#include "platform/bass/dsp_chain.h"

#include "platform/bass/config.h"
#include "platform/bass/handle_table.h"
#include "platform/bass/sample_format.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace morvex::bass {

namespace {

// Set while this thread runs a chain, so that a callback that changes a chain does not wait
// for itself.
thread_local int t_processing = 0;

constexpr size_t kScratchSamples = 4096;

} // namespace

DspChain::DspChain()
{
    m_effects.reserve(8);
}

DspChain::~DspChain() = default;

std::unique_lock<std::mutex> DspChain::LockForChange()
{
    // A callback that changes a chain while a change on another thread waits for the mixing
    // thread to leave the chain would wait forever; it is refused instead.
    std::unique_lock lock(m_writeMutex, std::defer_lock);
    if (t_processing)
        (void)lock.try_lock();
    else
        lock.lock();
    return lock;
}

uint32_t DspChain::Insert(Entry entry, std::unique_ptr<Effect> effect)
{
    auto lock = LockForChange();
    if (!lock.owns_lock())
        return 0;
    int live = m_live.load(std::memory_order_relaxed);
    Table next = m_tables[live];
    if (next.count == kMaxEntries)
        return 0;
    entry.handle = handles::NewSubId();
    // Higher priorities first; a new entry goes after those of equal priority.
    size_t at = 0;
    while (at < next.count && next.entries[at].priority >= entry.priority)
        ++at;
    for (size_t i = next.count; i > at; --i)
        next.entries[i] = next.entries[i - 1];
    next.entries[at] = entry;
    ++next.count;
    if (effect)
        m_effects.push_back(std::move(effect));
    Publish(next);
    return entry.handle;
}

void DspChain::Publish(Table& next)
{
    int live = m_live.load(std::memory_order_relaxed);
    int idle = 1 - live;
    // A reader may still be on the idle table from an earlier switch.
    while (t_processing == 0 && m_readers[idle].load(std::memory_order_acquire) != 0)
        std::this_thread::yield();
    m_tables[idle] = next;
    m_live.store(idle, std::memory_order_release);
    if (t_processing == 0) {
        while (m_readers[live].load(std::memory_order_acquire) != 0)
            std::this_thread::yield();
        m_retired.clear();
    }
}

HDSP DspChain::AddDsp(DSPPROC* proc, void* user, int priority)
{
    Entry entry;
    entry.proc = proc;
    entry.user = user;
    entry.priority = priority;
    return Insert(entry);
}

HFX DspChain::AddEffect(std::unique_ptr<Effect> effect, int priority)
{
    Entry entry;
    entry.effect = effect.get();
    entry.priority = priority;
    return Insert(entry, std::move(effect));
}

bool DspChain::Remove(uint32_t handle)
{
    if (handle == 0)
        return false;
    auto lock = LockForChange();
    if (!lock.owns_lock())
        return false;
    Table next = m_tables[m_live.load(std::memory_order_relaxed)];
    auto end = next.entries.begin() + next.count;
    auto it = std::find_if(next.entries.begin(), end, [&](const Entry& e) { return e.handle == handle; });
    if (it == end)
        return false;
    Effect* effect = it->effect;
    std::move(it + 1, end, it);
    --next.count;
    if (effect) {
        auto owned = std::find_if(m_effects.begin(), m_effects.end(), [&](const auto& e) { return e.get() == effect; });
        if (owned != m_effects.end()) {
            m_retired.push_back(std::move(*owned));
            m_effects.erase(owned);
        }
    }
    Publish(next);
    return true;
}

Effect* DspChain::FindEffect(uint32_t handle)
{
    auto lock = LockForChange();
    if (!lock.owns_lock())
        return nullptr;
    const Table& live = m_tables[m_live.load(std::memory_order_relaxed)];
    for (size_t i = 0; i < live.count; ++i)
        if (live.entries[i].handle == handle)
            return live.entries[i].effect;
    return nullptr;
}

void DspChain::Process(HCHANNEL channel, uint32_t channels, uint32_t rate, bool isFloat, float* samples, size_t frames)
{
    int live;
    for (;;) {
        live = m_live.load(std::memory_order_acquire);
        m_readers[live].fetch_add(1, std::memory_order_acq_rel);
        if (m_live.load(std::memory_order_acquire) == live)
            break;
        m_readers[live].fetch_sub(1, std::memory_order_release);
    }
    ++t_processing;
    const Table& table = m_tables[live];
    const uint32_t chans = channels;
    const bool floatData = config::FloatDsp() || isFloat;
    for (size_t i = 0; i < table.count; ++i) {
        const Entry& e = table.entries[i];
        if (e.effect) {
            e.effect->Process(samples, frames, chans, rate);
        } else if (floatData) {
            e.proc(e.handle, channel, samples, static_cast<uint32_t>(frames * chans * sizeof(float)), e.user);
        } else {
            // 16-bit channel without float DSP: the callback sees the channel's own format.
            int16_t scratch[kScratchSamples];
            const size_t total = frames * chans;
            const size_t step = kScratchSamples / chans * chans;
            for (size_t done = 0; done < total; done += step) {
                size_t n = std::min(step, total - done);
                StoreSamples(samples + done, n, scratch, false);
                e.proc(e.handle, channel, scratch, static_cast<uint32_t>(n * 2), e.user);
                LoadSamples(scratch, n, samples + done, false);
            }
        }
    }
    --t_processing;
    m_readers[live].fetch_sub(1, std::memory_order_release);
}

} // namespace morvex::bass
