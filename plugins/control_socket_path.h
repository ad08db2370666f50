// Where the running player's external-control socket lives (the rule is control_socket_place.h's),
// and its private folder. Only the user who runs the
// player may reach it: the folder is made private (0700) and must belong to that user.
#pragma once

#include <QString>

namespace morvex {

QString ControlSocketPath();

// Makes the socket's folder private as OpenPrivateFolder does (control_socket_place.h). False,
// with nothing served, when it cannot.
bool PrepareControlSocketFolder(const QString& SocketPath);

} // namespace morvex
