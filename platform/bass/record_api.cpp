// BASS_Record*: the recording device, its inputs and recording channels. The inputs are the
// capture devices (SDL2 reports no input types, so every type is "undefined"); switching an
// input on selects the device later recordings use.
#include "platform/bass/bass.h"
#include "platform/bass/errors.h"
#include "platform/bass/record_channel.h"

#include <mutex>
#include <string>
#include <vector>

using namespace morvex::bass;

namespace {

// Record state shared by every BASS_Record* function and guarded by `mutex`. Input numbers are
// indexes into `inputs`, which is listed once at init.
struct RecordState {
    std::mutex mutex;
    bool initialised = false;
    std::vector<std::string> inputs;
    int selected = -1; // -1: the default device
    // Handles of the recordings started since init; BASS_RecordFree frees them all.
    std::vector<HRECORD> recordings;
};

RecordState& State()
{
    static RecordState state;
    return state;
}

bool ValidInput(const RecordState& s, int input)
{
    return input >= 0 && input < static_cast<int>(s.inputs.size());
}

} // namespace

bool BASS_RecordInit(int device)
{
    RecordState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.initialised)
        return Fail(BASS_ERROR_ALREADY);
    // The input list is read once here, so device changes are only seen after a free and a new
    // init.
    std::vector<std::string> inputs = capture::InputNames();
    if (inputs.empty())
        return Fail(BASS_ERROR_DEVICE);
    // -1 selects the default device; any other value must index the list. With 3 inputs, -1..2 are
    // accepted.
    if (device < -1 || device >= static_cast<int>(inputs.size()))
        return Fail(BASS_ERROR_DEVICE);
    s.inputs = std::move(inputs);
    s.selected = device;
    s.initialised = true;
    return Succeed();
}

bool BASS_RecordFree(void)
{
    RecordState& s = State();
    std::vector<HRECORD> recordings;
    {
        std::lock_guard lock(s.mutex);
        if (!s.initialised)
            return Fail(BASS_ERROR_INIT);
        s.initialised = false;
        s.inputs.clear();
        // The handles are moved out so that the channels are freed after the lock is released.
        recordings.swap(s.recordings);
    }
    for (HRECORD handle : recordings)
        FreeChannel(handle);
    // A prepared input that no recording has taken is closed as well.
    capture::ReleasePreparedInput();
    return Succeed();
}

const char* BASS_RecordGetInputName(int input)
{
    RecordState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.initialised)
        return FailWith<const char*>(BASS_ERROR_INIT, nullptr);
    if (!ValidInput(s, input))
        return FailWith<const char*>(BASS_ERROR_ILLPARAM, nullptr);
    return SucceedWith(s.inputs[static_cast<size_t>(input)].c_str());
}

uint32_t BASS_RecordGetInput(int input, float* volume)
{
    RecordState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.initialised)
        return FailWith(BASS_ERROR_INIT, kFailed32);
    if (!ValidInput(s, input))
        return FailWith(BASS_ERROR_ILLPARAM, kFailed32);
    if (volume)
        *volume = 1.0f; // capture devices give no input level to read
    // With the default device selected (-1), input 0 reports as on. For example, input 0 returns 0
    // and input 1 returns BASS_INPUT_OFF.
    const bool on = s.selected == input || (s.selected < 0 && input == 0);
    return SucceedWith<uint32_t>(on ? 0u : uint32_t{BASS_INPUT_OFF});
}

bool BASS_RecordSetInput(int input, uint32_t flags, float)
{
    RecordState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.initialised)
        return Fail(BASS_ERROR_INIT);
    if (!ValidInput(s, input))
        return Fail(BASS_ERROR_ILLPARAM);
    // Only BASS_INPUT_ON changes the selection; other flags and the volume are accepted and
    // ignored.
    if (flags & BASS_INPUT_ON)
        s.selected = input;
    return Succeed();
}

namespace morvex::bass {

void PrepareRecordInput(uint32_t freq, uint32_t chans)
{
    RecordState& s = State();
    int input;
    {
        std::lock_guard lock(s.mutex);
        if (!s.initialised)
            return;
        input = s.selected;
    }
    // These are the same defaults that BASS_RecordStart applies. capture::Open matches on input,
    // rate and channels, so a later start with the same arguments takes this prepared device.
    capture::PrepareInput(input, freq == 0 ? 44100 : freq, chans == 0 ? 2 : chans);
}

} // namespace morvex::bass

HRECORD BASS_RecordStart(uint32_t freq, uint32_t chans, uint32_t flags, RECORDPROC* proc, void* user)
{
    RecordState& s = State();
    int input;
    {
        std::lock_guard lock(s.mutex);
        if (!s.initialised)
            return FailWith<HRECORD>(BASS_ERROR_INIT, 0);
        // The input is read under the lock, but the device is opened without it.
        input = s.selected;
    }
    if (freq == 0)
        freq = 44100;
    if (chans == 0)
        chans = 2;
    // The range is checked after the defaults are applied, so 0 passes as 44100 Hz.
    if (freq < 1000 || freq > 384000)
        return FailWith<HRECORD>(BASS_ERROR_FREQ, 0);
    if (chans > 8)
        return FailWith<HRECORD>(BASS_ERROR_FORMAT, 0);
    auto channel = std::make_shared<RecordChannel>(
        freq, chans, flags & (uint32_t{BASS_SAMPLE_FLOAT} | BASS_RECORD_PAUSE), proc, user);
    // Open takes the prepared input when its input number and format match.
    if (!channel->Open(input))
        return FailWith<HRECORD>(BASS_ERROR_DEVICE, 0);
    const HRECORD handle = RegisterChannel(channel);
    {
        std::lock_guard lock(s.mutex);
        s.recordings.push_back(handle);
    }
    // The channel starts paused and is played here unless BASS_RECORD_PAUSE was given.
    if (!(flags & BASS_RECORD_PAUSE))
        channel->Play(false);
    return SucceedWith(handle);
}
