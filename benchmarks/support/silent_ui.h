// A UI service for benchmarks: every box is answered with its default at once (its text goes to
// the error output), so a run that meets a message never waits for a user.
#pragma once

#include "core/ui_service.h"

#include <cstdio>

namespace morvex {

class SilentUi : public UiService {
public:
    MessageButton message(const MessageRequest& request) override
    {
        std::fprintf(stderr, "message: %s\n", request.text.toUtf8().constData());
        return mbOk;
    }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<FileDialogResult> fileDialog(const FileDialogRequest&) override { return {}; }
    std::optional<QString> folderDialog(const QString&, const QString&) override { return {}; }
    int execModal(QDialog&) override { return 0; }
    bool openLocalPath(const QString&) override { return false; }
    bool openWebAddress(const QString&) override { return false; }
    bool systemTrayAvailable() override { return false; }
};

} // namespace morvex
