// The BASS_Channel* functions: look the handle up and hand the call to the channel.
#include "platform/bass/bass.h"
#include "platform/bass/channel.h"
#include "platform/bass/errors.h"

#include <cmath>

using namespace morvex::bass;

bool BASS_ChannelPlay(HCHANNEL handle, bool restart)
{
    auto channel = FindChannel(handle);
    // A null result means FindChannel already set BASS_ERROR_HANDLE, so false is returned with
    // that code. The other wrappers rely on the same rule.
    return channel ? channel->Play(restart) : false;
}

bool BASS_ChannelStop(HCHANNEL handle)
{
    auto channel = FindChannel(handle);
    return channel ? channel->Stop() : false;
}

bool BASS_ChannelPause(HCHANNEL handle)
{
    auto channel = FindChannel(handle);
    return channel ? channel->Pause() : false;
}

uint32_t BASS_ChannelIsActive(HCHANNEL handle)
{
    auto channel = FindChannel(handle);
    // An unknown handle reads as stopped, with BASS_ERROR_HANDLE set.
    return channel ? channel->IsActive() : uint32_t(BASS_ACTIVE_STOPPED);
}

bool BASS_ChannelGetInfo(HCHANNEL handle, BASS_CHANNELINFO* info)
{
    auto channel = FindChannel(handle);
    if (!channel)
        return false;
    // The handle is checked before the pointer, so a bad handle with a null `info` reports
    // BASS_ERROR_HANDLE.
    if (!info)
        return Fail(BASS_ERROR_ILLPARAM);
    channel->Info(*info);
    return Succeed();
}

uint64_t BASS_ChannelGetLength(HCHANNEL handle, uint32_t mode)
{
    auto channel = FindChannel(handle);
    if (!channel)
        return kFailed64;
    // Only byte positions are supported. Any other mode fails with BASS_ERROR_NOTAVAIL before the
    // channel is asked.
    if (mode != BASS_POS_BYTE)
        return FailWith(BASS_ERROR_NOTAVAIL, kFailed64);
    return channel->Length();
}

uint64_t BASS_ChannelGetPosition(HCHANNEL handle, uint32_t mode)
{
    auto channel = FindChannel(handle);
    if (!channel)
        return kFailed64;
    if (mode != BASS_POS_BYTE)
        return FailWith(BASS_ERROR_NOTAVAIL, kFailed64);
    return channel->Position();
}

bool BASS_ChannelSetPosition(HCHANNEL handle, uint64_t pos, uint32_t mode)
{
    auto channel = FindChannel(handle);
    if (!channel)
        return false;
    if (mode != BASS_POS_BYTE)
        return Fail(BASS_ERROR_NOTAVAIL);
    return channel->SetPosition(pos);
}

double BASS_ChannelBytes2Seconds(HCHANNEL handle, uint64_t pos)
{
    auto channel = FindChannel(handle);
    if (!channel)
        return -1.0;
    // kFailed64 is the failure result of GetLength and GetPosition, so passing a failed result
    // straight in gives an error, not a huge time.
    if (pos == kFailed64)
        return FailWith(BASS_ERROR_ILLPARAM, -1.0);
    // Integer division first truncates to whole frames. For example, 16-bit stereo at 44100 Hz is
    // 4 bytes a frame: 176402 bytes become 44100 frames, which is 1.0 s.
    return SucceedWith(double(pos / channel->BytesPerFrame()) / channel->Rate());
}

uint64_t BASS_ChannelSeconds2Bytes(HCHANNEL handle, double seconds)
{
    auto channel = FindChannel(handle);
    if (!channel)
        return kFailed64;
    // The negated comparison also rejects NaN, for which `seconds >= 0.0` is false. Infinite
    // values are rejected by the finiteness test.
    if (!(seconds >= 0.0) || !std::isfinite(seconds))
        return FailWith(BASS_ERROR_ILLPARAM, kFailed64);
    // Whole frames, rounded to the nearest.
    auto frames = static_cast<uint64_t>(std::nearbyint(seconds * channel->Rate()));
    // Example: 1.5 s on a float stereo channel at 44100 Hz rounds to 66150 frames, times 8 bytes,
    // giving 529200 bytes.
    return SucceedWith(frames * channel->BytesPerFrame());
}

bool BASS_ChannelSetAttribute(HCHANNEL handle, uint32_t attrib, float value)
{
    auto channel = FindChannel(handle);
    if (!channel)
        return false;
    // Infinite and NaN values are rejected here, so no channel kind's SetAttribute ever receives
    // them.
    if (!std::isfinite(value))
        return Fail(BASS_ERROR_ILLPARAM);
    return channel->SetAttribute(attrib, value);
}

bool BASS_ChannelGetAttribute(HCHANNEL handle, uint32_t attrib, float* value)
{
    auto channel = FindChannel(handle);
    if (!channel)
        return false;
    if (!value)
        return Fail(BASS_ERROR_ILLPARAM);
    return channel->GetAttribute(attrib, value);
}

uint32_t BASS_ChannelGetData(HCHANNEL handle, void* buffer, uint32_t length)
{
    auto channel = FindChannel(handle);
    if (!channel)
        return kFailed32;
    // A null buffer and the meaning of `length` are left to the channel kind; the base channel
    // fails with BASS_ERROR_NOTAVAIL.
    return channel->GetData(buffer, length);
}

uint32_t BASS_ChannelGetLevel(HCHANNEL handle)
{
    auto channel = FindChannel(handle);
    return channel ? channel->GetLevel() : kFailed32;
}

const char* BASS_ChannelGetTags(HCHANNEL handle, uint32_t tags)
{
    auto channel = FindChannel(handle);
    return channel ? channel->Tags(tags) : nullptr;
}

// The sync's parameter is unnamed and unused: a sync matches on its type alone, so every sync of
// that type fires on each RaiseSync.
HSYNC BASS_ChannelSetSync(HCHANNEL handle, uint32_t type, uint64_t, SYNCPROC* proc, void* user)
{
    auto channel = FindChannel(handle);
    if (!channel)
        return 0;
    if (!proc)
        return FailWith<HSYNC>(BASS_ERROR_ILLPARAM, 0);
    // AddSync has no failure path, so a valid handle and procedure always yield a new id.
    return SucceedWith(channel->AddSync(type, proc, user));
}

bool BASS_ChannelRemoveSync(HCHANNEL handle, HSYNC sync)
{
    auto channel = FindChannel(handle);
    if (!channel)
        return false;
    // False from RemoveSync means the id is not among this channel's syncs, reported as
    // BASS_ERROR_HANDLE.
    return channel->RemoveSync(sync) ? Succeed() : Fail(BASS_ERROR_HANDLE);
}

HDSP BASS_ChannelSetDSP(HCHANNEL handle, DSPPROC* proc, void* user, int priority)
{
    auto channel = FindChannel(handle);
    if (!channel)
        return 0;
    if (!proc)
        return FailWith<HDSP>(BASS_ERROR_ILLPARAM, 0);
    HDSP dsp = channel->Dsp().AddDsp(proc, user, priority);
    // AddDsp returns 0 when it cannot add the procedure, and that case is reported as
    // BASS_ERROR_NOCHAN.
    return dsp ? SucceedWith(dsp) : FailWith<HDSP>(BASS_ERROR_NOCHAN, 0);
}

bool BASS_ChannelRemoveDSP(HCHANNEL handle, HDSP dsp)
{
    auto channel = FindChannel(handle);
    if (!channel)
        return false;
    // A DSP id not found on this channel's chain is reported as BASS_ERROR_HANDLE.
    return channel->Dsp().Remove(dsp) ? Succeed() : Fail(BASS_ERROR_HANDLE);
}
