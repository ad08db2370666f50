// A channel of the layer: the object behind an HSTREAM, HMUSIC or HRECORD. It holds what every
// kind shares (sample format, flags, DSP chain, syncs, free hooks, volume and pan); the kinds
// override the playback calls. Streams fed by a ChannelSource (channel_source.h) are the usual
// kind; a recording channel derives from Channel directly, registers itself with
// RegisterChannel and runs captured blocks through RunDsp before handing them on.
//
// Every virtual call below sets the calling thread's error code (errors.h) itself; the
// defaults fail with the code a channel of that kind would give.
#pragma once

#include "platform/bass/bass.h"
#include "platform/bass/dsp_chain.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace morvex::bass {

class Channel {
public:
    // `flags`: the creation flags (BASS_SAMPLE_FLOAT decides the sample format of lengths,
    // positions and data, BASS_STREAM_DECODE marks a decoding channel).
    Channel(uint32_t rate, uint32_t channels, uint32_t flags, uint32_t ctype);
    virtual ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    HCHANNEL Handle() const { return m_handle; }
    uint32_t Rate() const { return m_rate; }
    uint32_t Channels() const { return m_channels; }
    uint32_t Flags() const { return m_flags; }
    bool IsFloat() const { return (m_flags & BASS_SAMPLE_FLOAT) != 0; }
    bool IsDecoding() const { return (m_flags & BASS_STREAM_DECODE) != 0; }
    // Bytes per frame in the channel's own format (4 or 2 bytes a sample).
    uint32_t BytesPerFrame() const { return m_channels * (IsFloat() ? 4u : 2u); }

    virtual bool Play(bool restart);
    virtual bool Stop();
    virtual bool Pause();
    virtual uint32_t IsActive();
    virtual void Info(BASS_CHANNELINFO& info);
    virtual uint64_t Length();
    virtual uint64_t Position();
    virtual bool SetPosition(uint64_t bytes);
    virtual uint32_t GetData(void* buffer, uint32_t length);
    virtual uint32_t GetLevel();
    virtual const char* Tags(uint32_t type);
    virtual bool SetAttribute(uint32_t attrib, float value);
    virtual bool GetAttribute(uint32_t attrib, float* value);

    // Called once when the handle is freed, before the free hooks run: stop threads, leave
    // the mixer. The object itself may live on while another thread still holds it.
    virtual void Release() {}

    // DSP callbacks and effects of this channel (BASS_ChannelSetDSP / SetFX).
    DspChain& Dsp() { return m_dsp; }
    // Runs the chain on `frames` frames of float samples in this channel's layout.
    void RunDsp(float* samples, size_t frames)
    {
        m_dsp.Process(m_handle, m_channels, m_rate, IsFloat(), samples, frames);
    }

    // Syncs (BASS_ChannelSetSync): RaiseSync runs the procedures of one type.
    HSYNC AddSync(uint32_t type, SYNCPROC* proc, void* user);
    bool RemoveSync(HSYNC sync);
    void RaiseSync(uint32_t type, uint32_t data);

    // Work to do when the channel is freed (encoders freed with their channel).
    void AddFreeHook(std::function<void()> hook);
    void RunFreeHooks();

    // Volume and pan as set by BASS_ChannelSetAttribute; applied when the channel is mixed.
    float Volume() const { return m_volume.load(std::memory_order_relaxed); }
    float Pan() const { return m_pan.load(std::memory_order_relaxed); }

    void SetHandle(HCHANNEL handle) { m_handle = handle; }

protected:
    uint32_t m_rate;
    uint32_t m_channels;
    uint32_t m_flags;
    uint32_t m_ctype;
    std::atomic<float> m_volume{1.0f};
    std::atomic<float> m_pan{0.0f};

private:
    struct Sync {
        HSYNC id;
        uint32_t type;
        SYNCPROC* proc;
        void* user;
    };
    HCHANNEL m_handle = 0;
    DspChain m_dsp;
    std::mutex m_syncMutex;
    std::vector<Sync> m_syncs;
    std::mutex m_hookMutex;
    std::vector<std::function<void()>> m_freeHooks;
};

// Enters a channel into the handle table and returns its new handle (never 0).
HCHANNEL RegisterChannel(std::shared_ptr<Channel> channel);
// The live channel of a handle, or null with BASS_ERROR_HANDLE set.
std::shared_ptr<Channel> FindChannel(uint32_t handle);
// Takes the channel out of the table, releases it and runs its free hooks. False with
// BASS_ERROR_HANDLE when the handle is not live.
bool FreeChannel(uint32_t handle);
// Frees every channel (BASS_Free).
void FreeAllChannels();

} // namespace morvex::bass
