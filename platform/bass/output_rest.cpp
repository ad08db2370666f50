// Letting the output device rest while no channel plays; see output.h.
//
// A device that mixes silence still costs its thread, and through a sound server the
// server's too. Once the mix has held no playing channel (or the output was paused) for the rest
// delay, which also lets the last samples in the device's buffer play out, the mixing thread
// signals the keeper thread; the keeper closes the device (SDL's or the sound server stream),
// or lets the null device's thread sleep. A channel that starts playing (and BASS_Start) opens
// the device again before its call returns. The keeper marks the rest before it looks for playing channels, and a
// channel is marked playing before it looks for the rest, so one of the two always sees the other.
#include "platform/bass/null_device_clock.h"
#include "platform/bass/output.h"
#include "platform/bass/output_state.h"

namespace morvex::bass {

namespace {

bool AnyPlaying(OutputState& s)
{
    for (auto& slot : s.slots)
        if (MixSource* source = slot.load())
            if (source->IsPlaying())
                return true;
    return false;
}

} // namespace

// Ends a rest: the device is opened again, or the null thread woken. Under apiMutex.
bool EndRest(OutputState& s)
{
    s.idleFrames = 0;
    s.restRequested = false;
    if (!s.resting.load())
        return true;
    if (s.device != 0 && !DeviceOpen(s) && !OpenDevice(s))
        return false;
    {
        std::lock_guard nullLock(s.nullMutex);
        s.resting = false;
    }
    s.nullWake.notify_all();
    return true;
}

namespace {

// The keeper's answer to the mixing thread's request: rest unless a channel plays meanwhile.
void RestIfIdle(OutputState& s)
{
    std::lock_guard lock(s.apiMutex);
    if (!s.initialised.load() || s.resting.load())
        return;
    {
        std::lock_guard nullLock(s.nullMutex);
        s.resting = true; // first the mark, then the look (see the top of the file)
    }
    if (!s.paused.load() && AnyPlaying(s)) {
        EndRest(s);
        return;
    }
    CloseDevice(s);
}

void KeeperThread()
{
    OutputState& s = S();
    for (;;) {
        s.keeperSignal.wait(kKeeperIdle);
        if (s.keeperSignal.exchange(kKeeperIdle) == kKeeperQuit) {
            s.keeperSignal = kKeeperQuit;
            return;
        }
        RestIfIdle(s);
    }
}

} // namespace

void StopKeeper(OutputState& s)
{
    if (!s.keeper.joinable())
        return;
    s.keeperSignal = kKeeperQuit;
    s.keeperSignal.notify_one();
    s.keeper.join();
}

// Counts the frames mixed without a playing channel (0 resets); once they reach the rest delay
// the keeper is asked, once, to let the device rest. Mixing thread: no lock, no waiting.
void NoteIdleFrames(uint32_t frames)
{
    OutputState& s = S();
    if (frames == 0) {
        s.idleFrames.store(0, std::memory_order_relaxed);
        return;
    }
    const uint64_t idle = s.idleFrames.fetch_add(frames, std::memory_order_relaxed) + frames;
    if (idle * 1000 < uint64_t(s.rate) * s.restDelayMs.load(std::memory_order_relaxed)
        || s.restRequested.exchange(true))
        return;
    if (s.manual.load()) {
        s.resting = true; // no device to close: the test's clock only notes it
        return;
    }
    int expected = kKeeperIdle;
    if (s.keeperSignal.compare_exchange_strong(expected, kKeeperRest))
        s.keeperSignal.notify_one();
}

void StartKeeper(OutputState& s)
{
    s.keeper = std::thread(KeeperThread);
}

namespace output {

bool Wake()
{
    OutputState& s = S();
    s.idleFrames = 0;
    if (!s.resting.load())
        return true;
    std::lock_guard lock(s.apiMutex);
    return !s.initialised.load() || EndRest(s);
}

bool Resting()
{
    return S().resting.load();
}

} // namespace output

void SetOutputRestDelay(uint32_t milliseconds)
{
    S().restDelayMs = milliseconds ? milliseconds : kDefaultRestDelayMs;
}

} // namespace morvex::bass
