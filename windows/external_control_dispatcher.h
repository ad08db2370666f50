// The hidden window Tvelmoraplayerapi (global velmoraplayerapi) that answers the
// external-control messages 6121..6220. It exists from the program's start to its end and is
// never shown. Other programs reach it through the local socket it serves
// (control_socket_server.h, at ControlSocketPath()); the program itself sends it nothing; a
// second start of the program hands its files over the same socket. It also keeps the
// now-playing record at the main window's timer steps.
// The class keeps the name the program knows this window by; the file is named for what the
// window does, as that name says nothing of it.
#pragma once

#include "plugins/control_socket_server.h"
#include "plugins/player_api_messages.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace morvex {

class Tvelmoraplayerapi : public QWidget {
public:
    explicit Tvelmoraplayerapi(QWidget* parent = nullptr);
    ~Tvelmoraplayerapi() override;

    // Performs the message's action and sets its Result. Nothing happens, and the Result is 0,
    // for a number outside the table or before the main window's first show has bound the
    // click procedures.
    void HandleMessage(TLMessage& Message);
    // The same for a request from the socket: its Result.
    int32_t HandleRequest(int32_t Message, int32_t WParam, int32_t LParam);

    // The socket's server; null when the socket could not be served (the player runs without
    // one).
    const ControlSocketServer* Server() const { return m_server.get(); }

private:
    void FormCreate();
    void FormDestroy();

    std::unique_ptr<ControlSocketServer> m_server;
};

inline Tvelmoraplayerapi* velmoraplayerapi = nullptr;

// True once the main window's first show has bound the controls' click procedures.
bool PlayerApiMessagesReady();

} // namespace morvex
