// Test double of the user-interface service: records every request with its exact texts and
// answers from scripts, so tests check what the user would have been shown without a dialog.
#pragma once

#include "core/ui_service.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace morvex::test {

class RecordingUiService : public UiService {
public:
    struct Input {
        QString caption, prompt, initialText;
    };

    // What was asked, in order.
    std::vector<MessageRequest> messages;
    std::vector<Input> inputs;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<QString> folderDialogs; // captions
    std::vector<QString> modalDialogs;  // object names (or class names) of dialogs run
    std::vector<QString> openedPaths;
    std::vector<QString> openedAddresses;

    // Answers, taken from the front; when a queue is empty the defaults below apply.
    std::deque<MessageButton> messageAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<FileDialogResult>> fileAnswers;
    std::deque<std::optional<QString>> folderAnswers;
    // A modal dialog is handed to this before its result is taken; it may fill the dialog in.
    std::function<int(QDialog&)> modalHandler;
    MessageButton defaultMessageAnswer = mbOk;
    bool desktopOpenSucceeds = true;
    // The desktop has a tray unless a test takes it away (the offscreen platform has none).
    bool trayAvailable = true;

    // Texts of all messages, in order.
    QStringList MessageTexts() const;

    MessageButton Message(const MessageRequest& request) override;
    std::optional<QString> InputText(const QString& caption, const QString& prompt,
                                     const QString& initialText) override;
    std::optional<FileDialogResult> FileDialog(const FileDialogRequest& request) override;
    std::optional<QString> FolderDialog(const QString& caption, const QString& initialDir) override;
    int ExecModal(QDialog& dialog) override;
    bool OpenLocalPath(const QString& path) override;
    bool OpenWebAddress(const QString& address) override;
    bool SystemTrayAvailable() override { return trayAvailable; }
};

// Installs a RecordingUiService for the lifetime of the object and gives access to it.
class UiRecorder {
public:
    UiRecorder();
    RecordingUiService* operator->() { return m_service; }
    RecordingUiService& operator*() { return *m_service; }

private:
    RecordingUiService* m_service;
    std::unique_ptr<ScopedUiService> m_scope;
};

} // namespace morvex::test
