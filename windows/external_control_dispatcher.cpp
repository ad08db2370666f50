// The hidden window Tvelmoraplayerapi that receives the external-control messages; see
// external_control_dispatcher.h.
#include "windows/external_control_dispatcher.h"

#include "core/application.h"
#include "core/call_hook.h"
#include "core/program_windows.h"
#include "plugins/control_socket_path.h"
#include "plugins/now_playing_record.h"
#include "windows/deck_form.h"
#include "windows/deck_timer_tick.h"
#include "windows/now_playing_sources.h"
#include "windows/windows_hooks.h"

#include <QtGlobal>

namespace morvex {

bool PlayerApiMessagesReady()
{
    return DeckForm && !DeckFirstShowPending;
}

Tvelmoraplayerapi::Tvelmoraplayerapi(QWidget* parent) : QWidget(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("velmoraplayerapi"));
    FormCreate();
}

Tvelmoraplayerapi::~Tvelmoraplayerapi()
{
    FormDestroy();
}

void Tvelmoraplayerapi::FormCreate()
{
    DeactivatePlayerApiShare();
    OnDeckTimerTick = [] { UpdateNowPlayingRecord(&CurrentNowPlayingSources); };
    // Without its socket the player still runs, only without external control: when the folder
    // cannot be made private, or when something else answers there (never another player that
    // holds the player's lock: this start holds it).
    const QString path = ControlSocketPath();
    auto server = std::make_unique<ControlSocketServer>(
        [this](int32_t Message, int32_t WParam, int32_t LParam) { return HandleRequest(Message, WParam, LParam); },
        [](const QStringList& Files) { CallHook(WindowsHooks.FilesHandedOver, Files); });
    if (!PrepareControlSocketFolder(path) || !server->Listen(path)) {
        qWarning("External control is not available: %s cannot be served.", qPrintable(path));
        return;
    }
    m_server = std::move(server);
}

void Tvelmoraplayerapi::FormDestroy()
{
    m_server.reset();
    OnDeckTimerTick = nullptr;
}

void Tvelmoraplayerapi::HandleMessage(TLMessage& Message)
{
    Message.Result = 0;
    const PlayerApiMessageRow* row = FindPlayerApiMessage(Message.Msg);
    if (!row || !PlayerApiMessagesReady())
        return;
    PerformPlayerApiMessage(*row, Message);
}

int32_t Tvelmoraplayerapi::HandleRequest(int32_t Message, int32_t WParam, int32_t LParam)
{
    TLMessage message{Message, WParam, LParam, 0};
    // A fault of a click procedure is reported like one from the mouse; the request gets 0.
    if (!RunGuarded([&] { HandleMessage(message); }))
        return 0;
    return message.Result;
}

} // namespace morvex
