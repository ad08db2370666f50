// Output devices and the mixer. Device -1/1 is the default output, opened for stereo float at
// the requested rate (the sound server or SDL converts to what the hardware takes): a stream of
// our own on the sound server when SDL's driver is the server's (pulse_output.h), else SDL2's
// device. Its thread is the mixing thread. Device 0 is the null device: a thread that mixes in
// real time by the steady clock and throws the result away, or, with the manual clock, nothing
// until a test advances it (null_device_clock.h).
//
// Played streams sit in a fixed table of slots that the mixing thread reads without locks.
// A mix cycle counter (odd while mixing) lets Detach wait until the mixing thread is done
// with a stream before it goes away. While no channel plays the device rests (output_rest.cpp).
#include "platform/bass/output.h"

#include "platform/bass/channel.h"
#include "platform/bass/config.h"
#include "platform/bass/device_period.h"
#include "platform/bass/errors.h"
#include "platform/bass/null_device_clock.h"
#include "platform/bass/output_state.h"
#include "platform/bass/pulse_connection.h"
#include "platform/bass/pulse_output.h"
#include "platform/bass/pulse_sources.h"
#include "platform/bass/sdl_audio.h"
#include "platform/bass/sdl_library.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace morvex::bass {

namespace {

thread_local bool t_mixing = false;

// One mix cycle of at most kMaxCycle frames into `out` (stereo floats).
void MixCycle(float* out, uint32_t frames)
{
    OutputState& s = S();
    int64_t start = output::ThreadCpuNow();
    t_mixing = true;
    s.cycle.fetch_add(1, std::memory_order_acq_rel); // odd: mixing
    std::memset(out, 0, size_t(frames) * 2 * sizeof(float));
    bool anyPlaying = false;
    if (!s.paused.load(std::memory_order_acquire)) {
        for (auto& slot : s.slots)
            if (MixSource* source = slot.load(std::memory_order_acquire)) {
                anyPlaying = anyPlaying || source->IsPlaying();
                source->MixInto(out, frames, s.rate);
            }
        for (uint32_t i = 0; i < frames * 2; ++i)
            out[i] = std::clamp(out[i], -1.0f, 1.0f);
        s.played.fetch_add(frames, std::memory_order_relaxed);
    }
    s.cycle.fetch_add(1, std::memory_order_acq_rel); // even: done
    t_mixing = false;
    NoteIdleFrames(anyPlaying ? 0 : frames);
    output::AddWorkTime(output::ThreadCpuNow() - start);
}

// What a device asks for, in mix cycles.
void MixFrames(float* out, uint32_t frames)
{
    while (frames > 0) {
        uint32_t n = std::min(frames, kMaxCycle);
        MixCycle(out, n);
        out += n * 2;
        frames -= n;
    }
}

void SdlCallback(void*, Uint8* stream, int len)
{
    MixFrames(reinterpret_cast<float*>(stream), uint32_t(len) / (2 * sizeof(float)));
}

void NullThread()
{
    OutputState& s = S();
    std::vector<float> scratch(size_t(kMaxCycle) * 2);
    auto last = std::chrono::steady_clock::now();
    double due = 0;
    std::unique_lock lock(s.nullMutex);
    while (!s.nullQuit) {
        if (s.resting.load()) {
            s.nullWake.wait(lock, [&] { return s.nullQuit || !s.resting.load(); });
            last = std::chrono::steady_clock::now(); // the rest is not played afterwards
            due = 0;
            continue;
        }
        s.nullWake.wait_for(lock, kNullPeriod);
        if (s.nullQuit)
            break;
        if (s.resting.load())
            continue; // the rest began while waiting: nothing more is mixed
        auto now = std::chrono::steady_clock::now();
        double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        // A paused device mixes silence (MixCycle), counting towards the rest, and does not
        // catch up later. Never catch up more than a quarter second after a stall of the machine.
        due = std::min(due + elapsed * s.rate, s.rate / 4.0);
        lock.unlock();
        while (due >= 1) {
            uint32_t n = uint32_t(std::min<double>(due, kMaxCycle));
            MixCycle(scratch.data(), n);
            due -= n;
        }
        lock.lock();
    }
}

// A stream on the sound server through its own library, running; with listSources the
// server's sources too, for the next listing of the inputs (pulse_sources.h).
bool OpenOnSoundServer(OutputState& s, bool listSources = false)
{
    const uint32_t period = DeviceFramesForBuffer(config::BufferMs(), s.rate);
    s.pulse = PulseOutput::Open(s.rate, period, MixFrames, listSources);
    if (!s.pulse)
        return false;
    s.deviceFrames = period;
    s.heardLag = period; // the stream's overall latency
    return true;
}

// Starts SDL's audio part for the output and opens the device through it.
bool OpenSdl(OutputState& s)
{
    if (!InitSdlAudio())
        return false;
    s.sdlStarted = true;
    if (OpenDevice(s))
        return true;
    QuitSdlAudio();
    s.sdlStarted = false;
    return false;
}

// The sound server first, without SDL (SoundServerFirst); SDL's drivers when no server answers.
bool OpenDefaultOutput(OutputState& s)
{
    s.sdlStarted = false;
    // The engine's start lists the inputs next: on this connection, not on one more.
    if (SoundServerFirst() && OpenOnSoundServer(s, true))
        return true;
    return OpenSdl(s);
}

bool SetPaused(bool paused)
{
    OutputState& s = S();
    std::lock_guard lock(s.apiMutex);
    if (!s.initialised.load())
        return Fail(BASS_ERROR_INIT);
    // A paused output mixes silence until it rests; going on first ends the rest.
    if (!paused && !EndRest(s))
        return Fail(BASS_ERROR_DRIVER);
    s.paused = paused;
    return Succeed();
}

} // namespace

// Opens the default output again (after a rest, or through SDL's started audio part) and lets
// it run. An output that went to the sound server directly goes there again, or to SDL's
// drivers when the server has gone meanwhile. Through SDL: the sound server's own library when
// SDL would go through that server, else, or when that fails, SDL's device.
bool OpenDevice(OutputState& s)
{
    if (!s.sdlStarted) {
        if (OpenOnSoundServer(s))
            return true;
        if (!InitSdlAudio())
            return false;
        s.sdlStarted = true;
    }
    const uint32_t period = DeviceFramesForBuffer(config::BufferMs(), s.rate);
    const char* driver = Sdl().SDL_GetCurrentAudioDriver();
    if (driver && std::strcmp(driver, "pulseaudio") == 0 && OpenOnSoundServer(s))
        return true;
    SDL_AudioSpec want{};
    want.freq = int(s.rate);
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = uint16_t(period);
    want.callback = SdlCallback;
    SDL_AudioSpec have{};
    s.sdlDevice = Sdl().SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (s.sdlDevice == 0)
        return false;
    s.deviceFrames = have.samples;
    s.heardLag = have.samples * 2;
    Sdl().SDL_PauseAudioDevice(s.sdlDevice, 0);
    return true;
}

bool DeviceOpen(const OutputState& s)
{
    return s.sdlDevice != 0 || s.pulse;
}

// Closes the device, waiting for a mix under way.
void CloseDevice(OutputState& s)
{
    s.pulse.reset();
    if (s.sdlDevice)
        Sdl().SDL_CloseAudioDevice(s.sdlDevice);
    s.sdlDevice = 0;
}

namespace output {

bool IsInitialised()
{
    return S().initialised.load(std::memory_order_acquire);
}

bool ManualClock()
{
    return S().manual.load(std::memory_order_acquire);
}

uint32_t Rate()
{
    return S().rate;
}

bool Paused()
{
    return S().paused.load(std::memory_order_acquire);
}

uint32_t HeardLagFrames()
{
    return S().heardLag.load(std::memory_order_relaxed);
}

bool Attach(MixSource* source)
{
    OutputState& s = S();
    for (auto& slot : s.slots)
        if (slot.load() == source)
            return true;
    for (auto& slot : s.slots) {
        MixSource* expected = nullptr;
        if (slot.compare_exchange_strong(expected, source))
            return true;
    }
    return false;
}

void Detach(MixSource* source)
{
    OutputState& s = S();
    bool found = false;
    for (auto& slot : s.slots) {
        MixSource* expected = source;
        if (slot.compare_exchange_strong(expected, nullptr))
            found = true;
    }
    if (!found || t_mixing)
        return;
    uint64_t c = s.cycle.load(std::memory_order_acquire);
    if (c % 2 == 1)
        while (s.cycle.load(std::memory_order_acquire) == c)
            std::this_thread::yield();
}

void AddWorkTime(int64_t nanoseconds)
{
    S().workNs.fetch_add(nanoseconds, std::memory_order_relaxed);
}

int64_t ThreadCpuNow()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

} // namespace output

void SetNullDeviceManualClock(bool manual)
{
    std::lock_guard lock(S().apiMutex);
    S().manualRequested = manual;
}

bool AdvanceNullDeviceClock(uint32_t frames, float* out)
{
    OutputState& s = S();
    if (!s.initialised.load() || !s.manual.load())
        return false;
    std::vector<float> scratch(size_t(kMaxCycle) * 2);
    while (frames > 0) {
        uint32_t n = std::min(frames, kMaxCycle);
        if (!s.paused.load())
            for (auto& slot : s.slots)
                if (MixSource* source = slot.load())
                    source->Prepare(n, s.rate);
        MixCycle(scratch.data(), n);
        if (out) {
            std::memcpy(out, scratch.data(), size_t(n) * 2 * sizeof(float));
            out += n * 2;
        }
        frames -= n;
    }
    return true;
}

uint64_t NullDevicePlayedFrames()
{
    return S().played.load();
}

} // namespace morvex::bass

using namespace morvex::bass;

bool BASS_Init(int device, uint32_t freq, uint32_t flags, void*, const void*)
{
    OutputState& s = S();
    std::lock_guard lock(s.apiMutex);
    if (s.initialised.load())
        return Fail(BASS_ERROR_ALREADY);
    if (device < -1 || device > 1)
        return Fail(BASS_ERROR_DEVICE);
    if (freq == 0)
        freq = 44100;
    if (freq < 1000 || freq > 384000)
        return Fail(BASS_ERROR_FREQ);
    s.rate = freq;
    s.initFlags = flags;
    s.device = device;
    s.paused = false;
    s.played = 0;
    s.manual = false;
    s.resting = false;
    s.idleFrames = 0;
    s.restRequested = false;
    s.keeperSignal = kKeeperIdle;
    s.heardLag = 0;
    if (device == 0) {
        s.manual = s.manualRequested;
        if (!s.manual) {
            s.nullQuit = false;
            s.nullThread = std::thread(NullThread);
        }
    } else {
        if (!OpenDefaultOutput(s))
            return Fail(BASS_ERROR_DRIVER);
    }
    if (!s.manual)
        StartKeeper(s);
    s.initialised = true;
    return Succeed();
}

bool BASS_Free(void)
{
    OutputState& s = S();
    if (!s.initialised.load())
        return Fail(BASS_ERROR_INIT);
    FreeAllChannels();
    StopKeeper(s);
    std::lock_guard lock(s.apiMutex);
    CloseDevice(s);
    KeepSourceNamesForNextListing(std::nullopt);
    if (s.sdlStarted)
        QuitSdlAudio();
    s.sdlStarted = false;
    s.resting = false;
    if (s.nullThread.joinable()) {
        {
            std::lock_guard nullLock(s.nullMutex);
            s.nullQuit = true;
        }
        s.nullWake.notify_all();
        s.nullThread.join();
    }
    for (auto& slot : s.slots)
        slot.store(nullptr);
    s.initialised = false;
    s.manual = false;
    return Succeed();
}

bool BASS_Start(void)
{
    return SetPaused(false);
}

bool BASS_Pause(void)
{
    return SetPaused(true);
}

bool BASS_Stop(void)
{
    return BASS_Pause();
}

float BASS_GetCPU(void)
{
    OutputState& s = S();
    std::lock_guard lock(s.cpuMutex);
    auto now = std::chrono::steady_clock::now();
    double wall = std::chrono::duration<double>(now - s.cpuSince).count();
    if (wall >= 0.1) {
        int64_t work = s.workNs.load();
        s.cpuLast = float(double(work - s.cpuWorkSince) / 1e9 / wall * 100.0);
        s.cpuSince = now;
        s.cpuWorkSince = work;
    }
    return SucceedWith(s.cpuLast);
}

bool BASS_GetInfo(BASS_INFO* info)
{
    OutputState& s = S();
    if (!s.initialised.load())
        return Fail(BASS_ERROR_INIT);
    if (!info)
        return Fail(BASS_ERROR_ILLPARAM);
    *info = BASS_INFO{};
    info->freq = s.rate;
    info->speakers = 2;
    info->initflags = s.initFlags;
    if (s.device != 0) { // also while the device rests
        info->latency = s.deviceFrames * 1000 / s.rate;
        info->minbuf = info->latency + 10;
    } else {
        info->minbuf = uint32_t(kNullPeriod.count());
    }
    return Succeed();
}

bool BASS_GetDeviceInfo(uint32_t device, BASS_DEVICEINFO* info)
{
    if (!info)
        return Fail(BASS_ERROR_ILLPARAM);
    OutputState& s = S();
    if (device == 0) {
        info->name = "No sound";
        info->driver = "";
        info->flags = BASS_DEVICE_ENABLED | (s.initialised && s.device == 0 ? BASS_DEVICE_INIT : 0);
        return Succeed();
    }
    if (device == 1) {
        // SDL knows the device names and the driver once its audio part runs; before that,
        // and on the sound server without SDL, the name is generic.
        static std::string name, driver;
        const char* current = SdlAudioRuns() ? Sdl().SDL_GetCurrentAudioDriver() : nullptr;
        const char* first =
            current && Sdl().SDL_GetNumAudioDevices(0) > 0 ? Sdl().SDL_GetAudioDeviceName(0, 0) : nullptr;
        name = first ? first : "Default";
        driver = current ? current : (s.pulse && !s.sdlStarted ? "pulseaudio" : "");
        info->name = name.c_str();
        info->driver = driver.c_str();
        info->flags =
            BASS_DEVICE_ENABLED | BASS_DEVICE_ISDEFAULT | (s.initialised && s.device != 0 ? BASS_DEVICE_INIT : 0);
        return Succeed();
    }
    return Fail(BASS_ERROR_DEVICE);
}
