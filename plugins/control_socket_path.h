// Where the running player's external-control socket lives (the rule is control_socket_place.h's),
// and its private folder. Only the user who runs the
// player may reach it: the folder is made private (0700) and must belong to that user.
#pragma once

#include <QString>

namespace morvex {

QString ControlSocketPath();

// Makes the socket's folder (and the folders above it) when missing and leaves it owned by the
// current user with mode 0700. False, with nothing served, when it cannot: the path is not a
// real folder (a link, a file), belongs to someone else, or cannot be made.
bool PrepareControlSocketFolder(const QString& SocketPath);

} // namespace morvex
