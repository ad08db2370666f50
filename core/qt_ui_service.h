// The user-interface service of the running program, on Qt's standard dialogs.
#pragma once

#include "core/ui_service_interface.h"

namespace morvex {

// UiService carried out with Qt's standard dialogs. Message, InputText, FileDialog, FolderDialog
// and ExecModal first check DialogsAnsweredAtOnce and, while it holds, return the result of a
// closed dialog without showing anything.
class QtUiService : public UiService {
public:
    MessageButton Message(const MessageRequest& request) override;
    std::optional<QString> InputText(const QString& caption, const QString& prompt,
                                     const QString& initialText) override;
    std::optional<FileDialogResult> FileDialog(const FileDialogRequest& request) override;
    std::optional<QString> FolderDialog(const QString& caption, const QString& initialDir) override;
    int ExecModal(QDialog& dialog) override;
    bool OpenLocalPath(const QString& path) override;
    bool OpenWebAddress(const QString& address) override;
    bool SystemTrayAvailable() override;
};

} // namespace morvex
