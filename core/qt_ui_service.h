// The user-interface service of the running program, on Qt's standard dialogs.
#pragma once

#include "core/ui_service_interface.h"

namespace morvex {

class QtUiService : public UiService {
public:
    MessageButton message(const MessageRequest& request) override;
    std::optional<QString> inputText(const QString& caption, const QString& prompt,
                                     const QString& initialText) override;
    std::optional<FileDialogResult> fileDialog(const FileDialogRequest& request) override;
    std::optional<QString> folderDialog(const QString& caption, const QString& initialDir) override;
    int execModal(QDialog& dialog) override;
    bool openLocalPath(const QString& path) override;
    bool openWebAddress(const QString& address) override;
    bool systemTrayAvailable() override;
};

} // namespace morvex
