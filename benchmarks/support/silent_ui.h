// A UI service for benchmarks: every box is answered with its default at once (its text goes to
// the error output), so a run that meets a message never waits for a user.
#pragma once

#include "core/ui_service.h"

#include <cstdio>

namespace morvex {

class SilentUi : public UiService {
public:
    MessageButton Message(const MessageRequest& request) override
    {
        std::fprintf(stderr, "message: %s\n", request.text.toUtf8().constData());
        return mbOk;
    }
    std::optional<QString> InputText(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<FileDialogResult> FileDialog(const FileDialogRequest&) override { return {}; }
    std::optional<QString> FolderDialog(const QString&, const QString&) override { return {}; }
    int ExecModal(QDialog&) override { return 0; }
    bool OpenLocalPath(const QString&) override { return false; }
    bool OpenWebAddress(const QString&) override { return false; }
    bool SystemTrayAvailable() override { return false; }
};

} // namespace morvex
