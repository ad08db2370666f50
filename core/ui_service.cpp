// The process-wide user-interface service slot; see ui_service.h.
#include "core/ui_service.h"

#include "core/qt_ui_service.h"

namespace morvex {

namespace {
std::unique_ptr<UiService>& Slot()
{
    // A function-local static, created on first use.
    static std::unique_ptr<UiService> service;
    return service;
}
} // namespace

UiService& Ui()
{
    auto& s = Slot();
    // A QtUiService is made whenever the slot is empty, including after SetUiService(nullptr).
    if (!s)
        s = std::make_unique<QtUiService>();
    return *s;
}

std::unique_ptr<UiService> SetUiService(std::unique_ptr<UiService> service)
{
    // The previous service is handed back so the caller can restore it.
    auto previous = std::move(Slot());
    Slot() = std::move(service);
    return previous;
}

ScopedUiService::ScopedUiService(std::unique_ptr<UiService> service) : m_previous(SetUiService(std::move(service))) {}

ScopedUiService::~ScopedUiService()
{
    // Restores the service that was in place before, so nested scopes unwind in order.
    SetUiService(std::move(m_previous));
}

void ShowMessage(const QString& text)
{
    Ui().Message(MessageRequest{QString(), text, MessageIcon::None, mbOk});
}

MessageButton MessageDlg(const QString& text, MessageIcon icon, MessageButtons buttons)
{
    return Ui().Message(MessageRequest{QString(), text, icon, buttons});
}

} // namespace morvex
