// A second start handing its files to the running player; see second_start.h.
#include "plugins/second_start.h"

#include "plugins/control_client.h"
#include "plugins/control_protocol.h"

namespace morvex {

HandOverResult HandOverToRunningPlayer(const std::string& SocketPath, const std::vector<std::string>& Files, int WaitMs)
{
    ControlClientConnection connection;
    connection.LimitWait(WaitMs);
    switch (connection.Reach(SocketPath)) {
    case ControlReach::NoPlayer: return HandOverResult::NoPlayer;
    case ControlReach::NoAnswer: return HandOverResult::NoAnswer;
    case ControlReach::Connected: break;
    }
    const std::string request = EncodeHandOver(Files);
    if (request.size() - ControlRequestSize > size_t(HandOverMaxBytes))
        return HandOverResult::TooLarge;
    if (!connection.SendBytes(request.data(), request.size()) || !connection.ReadAnswer())
        return HandOverResult::NoAnswer;
    return HandOverResult::Taken;
}

} // namespace morvex
