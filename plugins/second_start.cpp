// A second start handing its files to the running player; see second_start.h.
#include "plugins/second_start.h"

#include "plugins/control_client.h"
#include "plugins/control_protocol.h"
#include "plugins/player_lock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace morvex {

namespace {

using Clock = std::chrono::steady_clock;

// How often a start waiting for a player that holds the lock looks at its socket again.
constexpr auto ServedPollInterval = std::chrono::milliseconds(20);

HandOverResult SendFiles(ControlClientConnection& connection, const std::vector<std::string>& Files)
{
    const std::string request = EncodeHandOver(Files);
    if (request.size() - ControlRequestSize > size_t(HandOverMaxBytes))
        return HandOverResult::TooLarge;
    if (!connection.SendBytes(request.data(), request.size()) || !connection.ReadAnswer())
        return HandOverResult::NoAnswer;
    return HandOverResult::Taken;
}

} // namespace

HandOverResult HandOverToRunningPlayer(const std::string& SocketPath, const std::vector<std::string>& Files, int WaitMs)
{
    ControlClientConnection connection;
    connection.LimitWait(WaitMs);
    switch (connection.Reach(SocketPath)) {
    case ControlReach::NoPlayer: return HandOverResult::NoPlayer;
    case ControlReach::NoAnswer: return HandOverResult::NoAnswer;
    case ControlReach::Connected: break;
    }
    return SendFiles(connection, Files);
}

HandOverResult HandOverToLockHolder(const UniqueFd& Lock, const std::string& SocketPath,
                                    const std::vector<std::string>& Files, int WaitMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(WaitMs, 0));
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        ControlClientConnection connection;
        connection.LimitWait(int(std::max<int64_t>(left.count(), 0)));
        switch (connection.Reach(SocketPath)) {
        case ControlReach::NoAnswer: return HandOverResult::NoAnswer;
        case ControlReach::Connected: return SendFiles(connection, Files);
        case ControlReach::NoPlayer: break;
        }
        // Nothing serves yet: the player is still starting, or it has ended and let the lock go.
        if (TakePlayerLock(Lock) == PlayerLockTake::Taken)
            return HandOverResult::NoPlayer;
        if (left.count() <= 0)
            return HandOverResult::NoAnswer;
        std::this_thread::sleep_for(std::min<Clock::duration>(ServedPollInterval, left));
    }
}

} // namespace morvex
