// The output's shared state, for its two files: output.cpp (devices and mixing) and
// output_rest.cpp (letting the device rest while no channel plays). Not for other users.
#pragma once

#include "platform/bass/pulse_output.h"

#include <SDL.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace morvex::bass {

// The mixer's slots hold played channels by their mixing face (output.h).
class MixSource;

constexpr size_t kSlots = 64;
constexpr uint32_t kMaxCycle = 2048; // frames mixed in one go
constexpr auto kNullPeriod = std::chrono::milliseconds(10);
constexpr uint32_t kDefaultRestDelayMs = 1000;
enum KeeperSignal : int { kKeeperIdle, kKeeperRest, kKeeperQuit };

struct OutputState {
    std::mutex apiMutex; // serialises Init/Free/Start/Pause
    std::atomic<bool> initialised{false};
    std::atomic<bool> paused{false};
    std::atomic<bool> manual{false};
    bool manualRequested = false;
    int device = -1;
    uint32_t rate = 44100;
    uint32_t initFlags = 0;
    bool sdlStarted = false; // the output started SDL's audio part (sdl_audio.h)
    SDL_AudioDeviceID sdlDevice = 0;
    std::unique_ptr<PulseOutput> pulse; // instead of sdlDevice on the sound server
    uint32_t deviceFrames = 0;          // the device's period
    std::atomic<uint32_t> heardLag{0};  // see output::HeardLagFrames
    std::array<std::atomic<MixSource*>, kSlots> slots{};
    std::atomic<uint64_t> cycle{0};
    std::atomic<uint64_t> played{0};

    // Null device thread.
    std::thread nullThread;
    std::mutex nullMutex;
    std::condition_variable nullWake;
    bool nullQuit = false;

    // Rest (see the top of the file).
    std::atomic<bool> resting{false};
    std::atomic<uint64_t> idleFrames{0};
    std::atomic<bool> restRequested{false};
    std::atomic<uint32_t> restDelayMs{kDefaultRestDelayMs};
    std::atomic<int> keeperSignal{kKeeperIdle};
    std::thread keeper;

    // CPU accounting.
    std::atomic<int64_t> workNs{0};
    std::mutex cpuMutex;
    std::chrono::steady_clock::time_point cpuSince = std::chrono::steady_clock::now();
    int64_t cpuWorkSince = 0;
    float cpuLast = 0;
};

// Never destroyed: the device threads may still run while the program exits without BASS_Free,
// and a joinable thread must not be destroyed.
inline OutputState& S()
{
    static OutputState* s = new OutputState;
    return *s;
}

// The default output (SDL's audio subsystem already started): opened and running, open,
// closed (waiting for a mix under way).
bool OpenDevice(OutputState& s);
bool DeviceOpen(const OutputState& s);
void CloseDevice(OutputState& s);

// Rest (output_rest.cpp). Mixing thread: counts the frames mixed without a playing channel.
void NoteIdleFrames(uint32_t frames);
// Under apiMutex: ends a rest (the device opened again, or the null thread woken).
bool EndRest(OutputState& s);
void StartKeeper(OutputState& s);
void StopKeeper(OutputState& s);

} // namespace morvex::bass
