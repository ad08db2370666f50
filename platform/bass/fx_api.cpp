// BASS_ChannelSetFX and friends. Effects live in their channel's DSP chain; this file keeps
// which channel each effect handle belongs to, so that BASS_FXSetParameters finds it.
#include "platform/bass/bass.h"
#include "platform/bass/channel.h"
#include "platform/bass/errors.h"

#include <mutex>
#include <unordered_map>

using namespace morvex::bass;

namespace {

std::mutex g_mutex;
std::unordered_map<HFX, HCHANNEL> g_owner;

HCHANNEL OwnerOf(HFX fx)
{
    std::lock_guard lock(g_mutex);
    auto it = g_owner.find(fx);
    return it == g_owner.end() ? 0 : it->second;
}

// Looks up the effect behind `handle` and hands it to `apply`, keeping its channel alive
// meanwhile; a false from `apply` means the parameters were not valid.
template <typename Apply>
bool WithEffect(HFX handle, Apply apply)
{
    auto channel = FindChannel(OwnerOf(handle));
    if (!channel)
        return false;
    Effect* effect = channel->Dsp().FindEffect(handle);
    if (!effect)
        return Fail(BASS_ERROR_HANDLE);
    return apply(*effect) ? Succeed() : Fail(BASS_ERROR_ILLPARAM);
}

} // namespace

HFX BASS_ChannelSetFX(HCHANNEL handle, uint32_t type, int priority)
{
    auto channel = FindChannel(handle);
    if (!channel)
        return 0;
    auto effect = MakeEffect(type);
    if (!effect)
        return FailWith<HFX>(BASS_ERROR_ILLTYPE, 0);
    HFX fx = channel->Dsp().AddEffect(std::move(effect), priority);
    if (!fx)
        return FailWith<HFX>(BASS_ERROR_NOCHAN, 0);
    {
        std::lock_guard lock(g_mutex);
        g_owner[fx] = handle;
    }
    // Forget the handle when the channel goes.
    channel->AddFreeHook([fx] {
        std::lock_guard lock(g_mutex);
        g_owner.erase(fx);
    });
    return SucceedWith(fx);
}

bool BASS_ChannelRemoveFX(HCHANNEL handle, HFX fx)
{
    auto channel = FindChannel(handle);
    if (!channel)
        return false;
    if (OwnerOf(fx) != handle || !channel->Dsp().Remove(fx))
        return Fail(BASS_ERROR_HANDLE);
    std::lock_guard lock(g_mutex);
    g_owner.erase(fx);
    return Succeed();
}

bool BASS_FXSetParameters(HFX handle, const void* params)
{
    return WithEffect(handle, [params](Effect& effect) { return effect.SetParameters(params); });
}

bool BASS_FXGetParameters(HFX handle, void* params)
{
    return WithEffect(handle, [params](Effect& effect) { return effect.GetParameters(params); });
}
