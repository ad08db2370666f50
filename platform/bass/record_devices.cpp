// SDL2 capture devices and the null capture device. The inputs are listed through the sound
// server itself while SDL's audio part does not run (pulse_sources.h), as SDL would list them;
// a recording opens its input through SDL by that name.
#include "platform/bass/record_devices.h"

#include "platform/bass/pulse_connection.h"
#include "platform/bass/pulse_sources.h"
#include "platform/bass/sdl_audio.h"
#include "platform/bass/sdl_library.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <optional>
#include <thread>

namespace morvex::bass::capture {

namespace {

// Read at each open and each listing, so a change applies only to devices and inputs created
// afterwards.
std::atomic<bool> g_useNull{false};
std::atomic<bool> g_manual{false};

class NullCapture;
std::mutex g_nullMutex;
// The live null devices, for AdvanceNullClock. Each device adds itself in its constructor and
// removes itself in its destructor, under g_nullMutex.
std::vector<NullCapture*> g_nullDevices;

class NullCapture final : public CaptureDevice {
public:
    NullCapture(uint32_t rate, uint32_t channels, CaptureSink sink, bool manual)
        : m_rate(rate), m_channels(channels), m_sink(std::move(sink)), m_manual(manual)
    {
        std::lock_guard lock(g_nullMutex);
        g_nullDevices.push_back(this);
        // Manual devices have no thread and deliver only when AdvanceNullClock is called.
        if (!m_manual)
            m_thread = std::thread([this] { RunRealTime(); });
    }
    ~NullCapture() override
    {
        // The thread is joined before the device unregisters, so no delivery runs after the
        // destructor.
        m_quit = true;
        if (m_thread.joinable())
            m_thread.join();
        std::lock_guard lock(g_nullMutex);
        g_nullDevices.erase(std::remove(g_nullDevices.begin(), g_nullDevices.end(), this), g_nullDevices.end());
    }
    // A device starts out not running; nothing is delivered until SetRunning(true).
    void SetRunning(bool running) override { m_running = running; }
    bool RealTime() const override { return !m_manual; }

    // Delivers `frames` frames of the tone when running.
    void Deliver(size_t frames)
    {
        if (!m_running)
            return;
        m_block.resize(frames * m_channels);
        for (size_t f = 0; f < frames; ++f) {
            // Every channel gets the same value. m_frame advances only while running, so the tone
            // continues without a gap after a pause.
            const float v = NullToneSample(m_frame + f, m_rate);
            std::fill_n(m_block.begin() + static_cast<ptrdiff_t>(f * m_channels), m_channels, v);
        }
        m_frame += frames;
        m_sink(m_block.data(), frames);
    }
    bool Manual() const { return m_manual; }

private:
    void RunRealTime()
    {
        // rate / 50 frames make up 20 ms, for example 882 at 44100 Hz, with at least 1 frame.
        const size_t block = std::max<uint32_t>(m_rate / 50, 1); // 20 ms
        auto next = std::chrono::steady_clock::now();
        while (!m_quit) {
            // Deadlines accumulate from the start time, so a late block does not push back the
            // blocks after it.
            next += std::chrono::milliseconds(20);
            std::this_thread::sleep_until(next);
            Deliver(block);
        }
    }

    uint32_t m_rate;
    uint32_t m_channels;
    CaptureSink m_sink;
    bool m_manual;
    uint64_t m_frame = 0;
    std::vector<float> m_block;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_quit{false};
    std::thread m_thread;
};

class SdlCapture final : public CaptureDevice {
public:
    static std::unique_ptr<SdlCapture> Open(const char* name, uint32_t rate, uint32_t channels, CaptureSink sink)
    {
        // The device object exists before SDL opens, so its address can be the callback's
        // userdata.
        std::unique_ptr<SdlCapture> device(new SdlCapture(std::move(sink), channels));
        SDL_AudioSpec want{};
        want.freq = static_cast<int>(rate);
        want.format = AUDIO_F32SYS;
        want.channels = static_cast<Uint8>(channels);
        want.samples = 1024;
        want.callback = &SdlCapture::Callback;
        want.userdata = device.get();
        SDL_AudioSpec have{};
        // This opens a capture device (1). With allowed_changes 0, SDL converts to the requested
        // format, so the callback always gets float frames in `channels` channels.
        device->m_id = Sdl().SDL_OpenAudioDevice(name, 1, &want, &have, 0);
        if (device->m_id == 0)
            return nullptr;
        return device;
    }
    ~SdlCapture() override
    {
        if (m_id)
            Sdl().SDL_CloseAudioDevice(m_id);
    }
    void SetRunning(bool running) override
    {
        if (m_id)
            Sdl().SDL_PauseAudioDevice(m_id, running ? 0 : 1);
    }

private:
    SdlCapture(CaptureSink sink, uint32_t channels) : m_sink(std::move(sink)), m_channels(channels) {}
    static void Callback(void* user, Uint8* stream, int len)
    {
        auto* self = static_cast<SdlCapture*>(user);
        // The length in bytes is turned into frames. For example, 8192 bytes of stereo float give
        // 8192 / 4 / 2 = 1024 frames.
        self->m_sink(reinterpret_cast<const float*>(stream),
                     static_cast<size_t>(len) / sizeof(float) / self->m_channels);
    }

    CaptureSink m_sink;
    uint32_t m_channels;
    SDL_AudioDeviceID m_id = 0;
};

bool EnsureSdlAudio()
{
    // SDL audio is started only when it is not already running.
    return SdlAudioRuns() || InitSdlAudio();
}

// The inputs as last listed (InputNames): the numbers a recording is asked for are theirs.
std::mutex g_listedMutex;
std::vector<std::string> g_listed;

// The list is stored for SdlInputName and also returned to the caller.
std::vector<std::string> Listed(std::vector<std::string> names)
{
    std::lock_guard lock(g_listedMutex);
    g_listed = names;
    return names;
}

// SDL's name for input `input` as listed: the listed name when SDL has a capture device of that
// name, else SDL's device of that number; nothing when there is none. SDL runs.
std::optional<std::string> SdlInputName(int input)
{
    std::string wanted;
    {
        std::lock_guard lock(g_listedMutex);
        // OpenDevice calls this only with input >= 0. A number beyond the list leaves `wanted`
        // empty.
        if (input < static_cast<int>(g_listed.size()))
            wanted = g_listed[static_cast<size_t>(input)];
    }
    const int count = Sdl().SDL_GetNumAudioDevices(1);
    // The listed name is searched among SDL's capture devices first, so the named device is chosen
    // even if SDL numbers it differently. An empty name skips the search.
    for (int i = 0; i < count && !wanted.empty(); ++i) {
        const char* name = Sdl().SDL_GetAudioDeviceName(i, 1);
        if (name && wanted == name)
            return wanted;
    }
    // When no name matches, it falls back to SDL's device of that number; an index SDL does not
    // have gives nothing.
    const char* name = Sdl().SDL_GetAudioDeviceName(input, 1);
    if (!name)
        return std::nullopt;
    return std::string(name);
}

// Where a prepared device delivers: nowhere until a recording takes it.
struct SinkSlot {
    // The lock is held through each delivery, so TakeOver waits for a delivery in progress.
    std::mutex mutex;
    CaptureSink sink;
};

class PreparedCapture final : public CaptureDevice {
public:
    PreparedCapture(std::unique_ptr<CaptureDevice> device, std::shared_ptr<SinkSlot> slot)
        : m_slot(std::move(slot)), m_device(std::move(device))
    {
    }
    void SetRunning(bool running) override { m_device->SetRunning(running); }
    bool RealTime() const override { return m_device->RealTime(); }
    void TakeOver(CaptureSink sink)
    {
        std::lock_guard lock(m_slot->mutex);
        m_slot->sink = std::move(sink);
    }

private:
    std::shared_ptr<SinkSlot> m_slot; // outlives the device, whose thread delivers into it
    std::unique_ptr<CaptureDevice> m_device;
};

struct PreparedInput {
    int input = -1;
    uint32_t rate = 0;
    uint32_t channels = 0;
    // The device is kept with the input and format it was opened for, which Open compares against.
    std::unique_ptr<PreparedCapture> device;
};
std::mutex g_preparedMutex;
PreparedInput g_prepared;

std::unique_ptr<CaptureDevice> OpenDevice(int input, uint32_t rate, uint32_t channels, CaptureSink sink)
{
    // In null mode each call opens a fresh null device, whatever the input number.
    if (g_useNull)
        return std::make_unique<NullCapture>(rate, channels, std::move(sink), g_manual.load());
    if (!EnsureSdlAudio())
        return nullptr;
    std::string name;
    if (input >= 0) {
        std::optional<std::string> found = SdlInputName(input);
        if (!found)
            return nullptr;
        name = std::move(*found);
    }
    // A null name opens SDL's default capture device.
    return SdlCapture::Open(input >= 0 ? name.c_str() : nullptr, rate, channels, std::move(sink));
}

} // namespace

float NullToneSample(uint64_t frame, uint32_t rate)
{
    // Taking frame % rate keeps the phase exact over each second. For example, at 48000 Hz frame
    // 12 gives 0.25 cycles, so sin(pi/2) times 0.5 gives 0.5.
    const double phase = static_cast<double>(frame % rate) * 1000.0 / rate;
    return static_cast<float>(0.5 * std::sin(2.0 * M_PI * phase));
}

void UseNullDevice(bool use, bool manual)
{
    g_useNull = use;
    g_manual = manual;
}

void AdvanceNullClock(size_t frames)
{
    // Delivered outside the lock: a recording procedure may call back into the layer. The
    // manual clock belongs to the one test thread, which also frees the recordings.
    std::vector<NullCapture*> devices;
    {
        std::lock_guard lock(g_nullMutex);
        devices = g_nullDevices;
    }
    for (NullCapture* device : devices) {
        if (device->Manual())
            device->Deliver(frames);
    }
}

std::vector<std::string> InputNames()
{
    // In null mode there is a single input.
    if (g_useNull)
        return {"Null capture (test tone)"};
    // The server listing is used only while SDL audio does not run and SoundServerFirst() holds.
    // Names kept by the output are taken once; otherwise the server is asked.
    if (!SdlAudioRuns() && SoundServerFirst()) {
        std::optional<std::vector<std::string>> names = TakeKeptSourceNames();
        if (!names)
            names = SoundServerSourceNames();
        // If the server could not be reached, it falls through to SDL's list.
        if (names)
            return Listed(std::move(*names));
    }
    std::vector<std::string> names;
    if (!EnsureSdlAudio())
        return Listed(std::move(names));
    const int count = Sdl().SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i) {
        const char* name = Sdl().SDL_GetAudioDeviceName(i, 1);
        // A device SDL gives no name is kept as an empty name, so the indexes still match SDL's
        // numbers.
        names.emplace_back(name ? name : "");
    }
    return Listed(std::move(names));
}

std::unique_ptr<CaptureDevice> Open(int input, uint32_t rate, uint32_t channels, CaptureSink sink)
{
    {
        std::lock_guard lock(g_preparedMutex);
        // The prepared device is handed over only when the input, rate and channels all match;
        // otherwise it stays prepared and a new device is opened.
        if (g_prepared.device && g_prepared.input == input && g_prepared.rate == rate
            && g_prepared.channels == channels) {
            g_prepared.device->TakeOver(std::move(sink));
            // Moving it out empties g_prepared.device, so a second Open cannot take the same
            // device.
            return std::move(g_prepared.device);
        }
    }
    return OpenDevice(input, rate, channels, std::move(sink));
}

void PrepareInput(int input, uint32_t rate, uint32_t channels)
{
    // Any input prepared earlier is closed before the new one opens.
    ReleasePreparedInput();
    auto slot = std::make_shared<SinkSlot>();
    // Frames are dropped until TakeOver puts a sink in the slot.
    auto device = OpenDevice(input, rate, channels, [slot](const float* frames, size_t count) {
        std::lock_guard lock(slot->mutex);
        if (slot->sink)
            slot->sink(frames, count);
    });
    // If opening fails, nothing is left prepared.
    if (!device)
        return;
    auto prepared = std::make_unique<PreparedCapture>(std::move(device), slot);
    std::lock_guard lock(g_preparedMutex);
    g_prepared = {input, rate, channels, std::move(prepared)};
}

void ReleasePreparedInput()
{
    std::unique_ptr<PreparedCapture> device;
    {
        std::lock_guard lock(g_preparedMutex);
        // The device moved out here is destroyed when the function returns, after the lock is
        // released.
        device = std::move(g_prepared.device);
    }
    // Closed outside the lock: closing waits for a delivery still running.
}

} // namespace morvex::bass::capture
