// BASS_Encode_*: encoders attached to decoding and recording channels.
//
// An encoder is fed through a DSP callback of the lowest priority on its channel, so it
// receives exactly what the channel delivers after every other DSP and effect: inside
// BASS_ChannelGetData for a decoding channel, on the capture thread for a recording. Playing
// channels are refused: their DSPs run on the mixing thread, which must never write to a pipe.
#include "platform/bass/bass.h"
#include "platform/bass/channel.h"
#include "platform/bass/config.h"
#include "platform/bass/encode_command_line.h"
#include "platform/bass/encode_session.h"
#include "platform/bass/encode_start.h"
#include "platform/bass/errors.h"
#include "platform/bass/handle_table.h"
#include "platform/bass/record_channel.h"

#include <climits>
#include <mutex>
#include <vector>

using namespace morvex::bass;

namespace {

struct Encoder {
    HENCODE id = 0;
    HCHANNEL channel = 0;
    HDSP dsp = 0;
    bool floatChannel = false;
    std::shared_ptr<EncoderSession> session;
};

std::mutex g_mutex;
std::vector<std::shared_ptr<Encoder>> g_encoders;

void FeedEncoder(HDSP, HCHANNEL, void* buffer, uint32_t length, void* user)
{
    auto* encoder = static_cast<Encoder*>(user);
    // The chain hands float samples when float DSP is on or the channel is float, else 16-bit.
    const SampleType type = config::FloatDsp() || encoder->floatChannel ? SampleType::Float : SampleType::S16;
    encoder->session->Feed(buffer, length, type);
}

// Takes the encoders that `handle` names (an encoder, or all of a channel's) out of the list.
std::vector<std::shared_ptr<Encoder>> TakeEncoders(uint32_t handle)
{
    std::vector<std::shared_ptr<Encoder>> taken;
    std::lock_guard lock(g_mutex);
    for (auto it = g_encoders.begin(); it != g_encoders.end();) {
        if ((*it)->id == handle || (*it)->channel == handle) {
            taken.push_back(*it);
            it = g_encoders.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

// `channelLive`: the channel still exists, so the feeding DSP is taken out of its chain first
// (this waits until no block is being fed); a freed channel's chain is gone with it.
void StopEncoders(const std::vector<std::shared_ptr<Encoder>>& encoders, bool channelLive)
{
    for (const auto& encoder : encoders) {
        if (channelLive)
            BASS_ChannelRemoveDSP(encoder->channel, encoder->dsp);
        encoder->session->Stop();
    }
}

SampleType TargetType(uint32_t flags, bool floatChannel)
{
    switch (flags & 0xF & ~BASS_ENCODE_NOHEAD) {
    case BASS_ENCODE_FP_8BIT: return SampleType::U8;
    case BASS_ENCODE_FP_16BIT: return SampleType::S16;
    case BASS_ENCODE_FP_24BIT: return SampleType::S24;
    default: return floatChannel ? SampleType::Float : SampleType::S16;
    }
}

} // namespace

namespace {

// Shared by both ways of starting: `args` is the program and its arguments, or for the PCM
// flag the one output file name.
HENCODE StartEncoder(HCHANNEL handle, const std::vector<std::string>& args, uint32_t flags)
{
    std::shared_ptr<Channel> channel = FindChannel(handle);
    if (!channel)
        return 0;
    if (!channel->IsDecoding() && !dynamic_cast<RecordChannel*>(channel.get()))
        return FailWith<HENCODE>(BASS_ERROR_NOTAVAIL, 0);
    if (args.empty() || args[0].empty())
        return FailWith<HENCODE>(BASS_ERROR_ILLPARAM, 0);

    auto encoder = std::make_shared<Encoder>();
    encoder->channel = handle;
    encoder->floatChannel = channel->IsFloat();
    EncoderSession::Setup setup;
    setup.source = {channel->Rate(), static_cast<uint16_t>(channel->Channels()),
                    encoder->floatChannel ? SampleType::Float : SampleType::S16};
    setup.target = TargetType(flags, encoder->floatChannel);
    setup.writeHeader = !(flags & BASS_ENCODE_NOHEAD);
    std::unique_ptr<EncoderSession> session = (flags & BASS_ENCODE_PCM) ? EncoderSession::StartWavFile(args[0], setup)
                                                                        : EncoderSession::StartProgram(args, setup);
    if (!session)
        return FailWith<HENCODE>(BASS_ERROR_CREATE, 0);
    encoder->session = std::move(session);
    encoder->id = handles::NewSubId();
    encoder->dsp = BASS_ChannelSetDSP(handle, &FeedEncoder, encoder.get(), INT_MIN);
    if (!encoder->dsp) {
        encoder->session->Stop();
        return FailWith<HENCODE>(BASS_ERROR_NOCHAN, 0);
    }
    {
        std::lock_guard lock(g_mutex);
        g_encoders.push_back(encoder);
    }
    const HENCODE id = encoder->id;
    // The encoder ends when its channel is freed.
    if (flags & BASS_ENCODE_AUTOFREE)
        channel->AddFreeHook([id] { StopEncoders(TakeEncoders(id), false); });
    return SucceedWith(id);
}

} // namespace

HENCODE BASS_Encode_Start(HCHANNEL handle, const char* cmdline, uint32_t flags, ENCODEPROC*, void*)
{
    if (!cmdline)
        return FailWith<HENCODE>(BASS_ERROR_ILLPARAM, 0);
    if (flags & BASS_ENCODE_PCM)
        return StartEncoder(handle, {cmdline}, flags);
    return StartEncoder(handle, SplitCommandLine(cmdline), flags);
}

namespace morvex::bass {

HENCODE EncodeStartTemplate(HCHANNEL handle, const std::string& commandTemplate, const PlaceholderValues& values,
                            uint32_t flags)
{
    std::vector<std::string> args =
        (flags & BASS_ENCODE_PCM) ? std::vector<std::string>{commandTemplate} : SplitCommandLine(commandTemplate);
    FillPlaceholders(args, values);
    return StartEncoder(handle, args, flags);
}

} // namespace morvex::bass

namespace morvex::bass {

bool EncodeReachedSizeLimit(uint32_t handle)
{
    std::lock_guard lock(g_mutex);
    for (const auto& encoder : g_encoders) {
        if ((encoder->id == handle || encoder->channel == handle) && encoder->session->ReachedSizeLimit())
            return true;
    }
    return false;
}

EncoderSession::Outcome EncodeStopWithOutcome(uint32_t handle)
{
    const auto encoders = TakeEncoders(handle);
    StopEncoders(encoders, true);
    EncoderSession::Outcome worst = EncoderSession::Outcome::Complete;
    for (const auto& encoder : encoders) {
        const EncoderSession::Outcome outcome = encoder->session->FinalOutcome();
        if (outcome != EncoderSession::Outcome::Complete)
            worst = outcome;
    }
    return worst;
}

} // namespace morvex::bass

uint32_t BASS_Encode_IsActive(uint32_t handle)
{
    std::vector<std::shared_ptr<Encoder>> matching;
    {
        std::lock_guard lock(g_mutex);
        for (const auto& encoder : g_encoders) {
            if (encoder->id == handle || encoder->channel == handle)
                matching.push_back(encoder);
        }
    }
    if (matching.empty())
        return FailWith<uint32_t>(BASS_ERROR_HANDLE, BASS_ENCODE_STOPPED);
    for (const auto& encoder : matching) {
        if (encoder->session->Active())
            return SucceedWith<uint32_t>(BASS_ENCODE_ACTIVE);
    }
    return SucceedWith<uint32_t>(BASS_ENCODE_STOPPED);
}

bool BASS_Encode_Stop(uint32_t handle)
{
    const auto encoders = TakeEncoders(handle);
    if (encoders.empty())
        return Fail(BASS_ERROR_HANDLE);
    StopEncoders(encoders, true);
    return Succeed();
}
