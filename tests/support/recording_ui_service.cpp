// Recording user-interface service for tests; see recording_ui_service.h.
#include "tests/support/recording_ui_service.h"

namespace morvex::test {

namespace {
// The answer is assigned from the front rather than built from it: GCC 12 takes the string inside
// an optional built by moving and then returned for uninitialised (-Wmaybe-uninitialized).
template <class T, class D>
T TakeFront(std::deque<T>& queue, D fallback)
{
    // The value starts as the fallback, so an empty queue returns it. Otherwise the front answer
    // is moved out and popped, so each scripted answer is used once, in order. For example, a
    // queue {mbYes} gives mbYes and then the default.
    T value(fallback);
    if (!queue.empty()) {
        value = std::move(queue.front());
        queue.pop_front();
    }
    return value;
}
} // namespace

QStringList RecordingUiService::MessageTexts() const
{
    QStringList texts;
    for (const auto& m : messages)
        texts << m.text;
    return texts;
}

MessageButton RecordingUiService::Message(const MessageRequest& request)
{
    // The request is recorded before the answer is taken, so calls answered by the default appear
    // in `messages` too.
    messages.push_back(request);
    return TakeFront(messageAnswers, defaultMessageAnswer);
}

std::optional<QString> RecordingUiService::InputText(const QString& caption, const QString& prompt,
                                                     const QString& initialText)
{
    inputs.push_back({caption, prompt, initialText});
    // An empty queue gives std::nullopt, the same as a scripted std::nullopt.
    return TakeFront(inputAnswers, std::optional<QString>());
}

std::optional<FileDialogResult> RecordingUiService::FileDialog(const FileDialogRequest& request)
{
    fileDialogs.push_back(request);
    return TakeFront(fileAnswers, std::optional<FileDialogResult>());
}

// Only the caption is recorded; the initial folder is ignored.
std::optional<QString> RecordingUiService::FolderDialog(const QString& caption, const QString&)
{
    folderDialogs.push_back(caption);
    return TakeFront(folderAnswers, std::optional<QString>());
}

int RecordingUiService::ExecModal(QDialog& dialog)
{
    // Dialogs without an object name are recorded by their meta-object class name.
    modalDialogs.push_back(dialog.objectName().isEmpty() ? QString::fromUtf8(dialog.metaObject()->className())
                                                         : dialog.objectName());
    // Without a handler, the dialog is recorded but never run, and the result is
    // QDialog::Rejected.
    return modalHandler ? modalHandler(dialog) : int(QDialog::Rejected);
}

bool RecordingUiService::OpenLocalPath(const QString& path)
{
    openedPaths.push_back(path);
    return desktopOpenSucceeds;
}

bool RecordingUiService::OpenWebAddress(const QString& address)
{
    openedAddresses.push_back(address);
    return desktopOpenSucceeds;
}

UiRecorder::UiRecorder()
{
    auto service = std::make_unique<RecordingUiService>();
    m_service = service.get();
    // The raw pointer is taken before ownership moves into the scope. It stays valid while m_scope
    // holds the service, which is the recorder's lifetime.
    m_scope = std::make_unique<ScopedUiService>(std::move(service));
}

} // namespace morvex::test
