// Shared parts of every channel kind and the default answers of a channel that cannot do a
// thing; the kinds override what they support.
#include "platform/bass/channel.h"

#include "platform/bass/errors.h"
#include "platform/bass/handle_table.h"

#include <algorithm>

namespace morvex::bass {

Channel::Channel(uint32_t rate, uint32_t channels, uint32_t flags, uint32_t ctype)
    : m_rate(rate), m_channels(channels), m_flags(flags), m_ctype(ctype)
{
}

Channel::~Channel() = default;

bool Channel::Play(bool)
{
    // A decoding channel is never played, so it reports BASS_ERROR_DECODE. Kinds without playback
    // report BASS_ERROR_NOTAVAIL.
    return Fail(IsDecoding() ? BASS_ERROR_DECODE : BASS_ERROR_NOTAVAIL);
}

bool Channel::Stop()
{
    return Fail(BASS_ERROR_NOTAVAIL);
}

bool Channel::Pause()
{
    return Fail(IsDecoding() ? BASS_ERROR_DECODE : BASS_ERROR_NOTAVAIL);
}

uint32_t Channel::IsActive()
{
    // A channel kind that cannot play is always reported as stopped, and the call counts as a
    // success.
    return SucceedWith<uint32_t>(BASS_ACTIVE_STOPPED);
}

void Channel::Info(BASS_CHANNELINFO& info)
{
    // Resetting first leaves every field this method does not fill (such as filename and plugin)
    // zero or null.
    info = BASS_CHANNELINFO{};
    info.freq = m_rate;
    info.chans = m_channels;
    info.flags = m_flags;
    info.ctype = m_ctype;
    // The resolution follows the channel's own format flag: 32 for float channels, 16 otherwise.
    info.origres = IsFloat() ? 32 : 16;
}

uint64_t Channel::Length()
{
    return FailWith(BASS_ERROR_NOTAVAIL, kFailed64);
}

uint64_t Channel::Position()
{
    return FailWith(BASS_ERROR_NOTAVAIL, kFailed64);
}

bool Channel::SetPosition(uint64_t)
{
    return Fail(BASS_ERROR_NOTAVAIL);
}

uint32_t Channel::GetData(void*, uint32_t)
{
    return FailWith(BASS_ERROR_NOTAVAIL, kFailed32);
}

uint32_t Channel::GetLevel()
{
    return FailWith(BASS_ERROR_NOTAVAIL, kFailed32);
}

const char* Channel::Tags(uint32_t)
{
    return FailWith<const char*>(BASS_ERROR_NOTAVAIL, nullptr);
}

bool Channel::SetAttribute(uint32_t attrib, float value)
{
    switch (attrib) {
    // Volume has a floor of 0 but no ceiling: -1 becomes 0 and 2.5 stays 2.5. Relaxed ordering is
    // enough because nothing else is published with the value.
    case BASS_ATTRIB_VOL: m_volume.store(std::max(0.0f, value), std::memory_order_relaxed); return Succeed();
    // Pan is clamped to -1..+1, so 1.7 becomes 1.0.
    case BASS_ATTRIB_PAN: m_pan.store(std::clamp(value, -1.0f, 1.0f), std::memory_order_relaxed); return Succeed();
    // Any other attribute fails here; a kind with further attributes has to override this method.
    default: return Fail(BASS_ERROR_ILLTYPE);
    }
}

bool Channel::GetAttribute(uint32_t attrib, float* value)
{
    switch (attrib) {
    // `value` is not checked here; BASS_ChannelGetAttribute rejects a null pointer before calling
    // in.
    case BASS_ATTRIB_VOL: *value = Volume(); return Succeed();
    case BASS_ATTRIB_PAN: *value = Pan(); return Succeed();
    default: return Fail(BASS_ERROR_ILLTYPE);
    }
}

HSYNC Channel::AddSync(uint32_t type, SYNCPROC* proc, void* user)
{
    std::lock_guard lock(m_syncMutex);
    HSYNC id = handles::NewSubId();
    m_syncs.push_back({id, type, proc, user});
    return id;
}

bool Channel::RemoveSync(HSYNC sync)
{
    std::lock_guard lock(m_syncMutex);
    auto it = std::find_if(m_syncs.begin(), m_syncs.end(), [&](const Sync& s) { return s.id == sync; });
    if (it == m_syncs.end())
        return false;
    m_syncs.erase(it);
    return true;
}

void Channel::RaiseSync(uint32_t type, uint32_t data)
{
    // Copy first: a sync procedure may set or remove syncs.
    std::vector<Sync> matching;
    {
        std::lock_guard lock(m_syncMutex);
        for (const Sync& s : m_syncs)
            if (s.type == type)
                matching.push_back(s);
    }
    // The procedures run with the lock released, so a procedure calling AddSync or RemoveSync
    // cannot deadlock. A sync removed during this loop still runs this once.
    for (const Sync& s : matching)
        s.proc(s.id, m_handle, data, s.user);
}

void Channel::AddFreeHook(std::function<void()> hook)
{
    std::lock_guard lock(m_hookMutex);
    m_freeHooks.push_back(std::move(hook));
}

void Channel::RunFreeHooks()
{
    std::vector<std::function<void()>> hooks;
    {
        std::lock_guard lock(m_hookMutex);
        // Swapping empties the list, so each hook runs once even if RunFreeHooks is called again.
        // Hooks run outside the lock.
        hooks.swap(m_freeHooks);
    }
    for (auto& hook : hooks)
        hook();
}

HCHANNEL RegisterChannel(std::shared_ptr<Channel> channel)
{
    // The raw pointer is taken before the move, because `channel` is empty once handles::Insert
    // owns it.
    Channel* raw = channel.get();
    HCHANNEL handle = handles::Insert(std::move(channel));
    // The handle is set only after insertion, so Handle() returns 0 until this line.
    raw->SetHandle(handle);
    return handle;
}

std::shared_ptr<Channel> FindChannel(uint32_t handle)
{
    // Handle 0 is never looked up, because RegisterChannel never hands it out; it fails straight
    // away with BASS_ERROR_HANDLE.
    auto channel = handle ? handles::Find(handle) : nullptr;
    if (!channel)
        SetError(BASS_ERROR_HANDLE);
    return channel;
}

bool FreeChannel(uint32_t handle)
{
    // Removing the handle first means no later FindChannel reaches the channel while it shuts
    // down. Threads already holding it keep the object alive.
    auto channel = handle ? handles::Remove(handle) : nullptr;
    if (!channel)
        return Fail(BASS_ERROR_HANDLE);
    channel->Release();
    channel->RunFreeHooks();
    return Succeed();
}

void FreeAllChannels()
{
    // Each live handle goes through FreeChannel, so every channel gets Release and its free hooks.
    handles::ForEach([](uint32_t handle) { FreeChannel(handle); });
}

} // namespace morvex::bass
