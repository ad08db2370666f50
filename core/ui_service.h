// Everything that asks the user something or hands something to the desktop goes through one
// replaceable service: message boxes, confirmations, input boxes, file and folder dialogs,
// modal dialogs and opening files or addresses. The program installs the Qt implementation;
// tests install a double that records the exact texts and returns scripted answers, so no
// test ever blocks on a dialog.
#pragma once

#include "core/ui_service_interface.h"

#include <memory>

namespace morvex {

// The service in use. Before anything is installed, a Qt-backed service is created on first use.
UiService& Ui();
// Installs a service and returns the one it replaces.
std::unique_ptr<UiService> SetUiService(std::unique_ptr<UiService> service);

// Installs a service for the lifetime of this object (tests).
class ScopedUiService {
public:
    explicit ScopedUiService(std::unique_ptr<UiService> service);
    ~ScopedUiService();
    ScopedUiService(const ScopedUiService&) = delete;
    ScopedUiService& operator=(const ScopedUiService&) = delete;

private:
    std::unique_ptr<UiService> m_previous;
};

// The plain notice box with an OK button.
void ShowMessage(const QString& text);
// A message box with an icon and buttons, captioned with the program's title.
MessageButton MessageDlg(const QString& text, MessageIcon icon, MessageButtons buttons);

} // namespace morvex
