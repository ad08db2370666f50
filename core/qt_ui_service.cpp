// Qt dialogs behind the user-interface service. Texts are always shown as plain text: they
// may come from files, tags or servers.
#include "core/qt_ui_service.h"

#include "core/dialog_filter.h"
#include "core/program_identity.h"
#include "core/quit_request.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QUrl>
#include <utility>

namespace morvex {

namespace {

// Each service button paired with a Qt standard button. Message turns the requested set into Qt
// buttons through this table and maps the clicked one back through it. The service's mbAll is
// shown as Qt's SaveAll button, so a click on that button returns mbAll.
const std::pair<MessageButton, QMessageBox::StandardButton> kButtons[] = {
    {mbOk, QMessageBox::Ok},         {mbCancel, QMessageBox::Cancel},     {mbYes, QMessageBox::Yes},
    {mbNo, QMessageBox::No},         {mbAbort, QMessageBox::Abort},       {mbRetry, QMessageBox::Retry},
    {mbIgnore, QMessageBox::Ignore}, {mbYesToAll, QMessageBox::YesToAll}, {mbNoToAll, QMessageBox::NoToAll},
    {mbAll, QMessageBox::SaveAll},   {mbClose, QMessageBox::Close},
};

// A box without a caption of its own is the program's: its name, never the program title,
// which carries the scrolling song title while music plays.
QString CaptionOr(const QString& caption)
{
    // For example, a box asked for with an empty caption gets ProgramProductName as its title.
    return caption.isEmpty() ? QString::fromLatin1(ProgramProductName) : caption;
}

// A box asked for while a modal window is up (the progress window of a long loop) belongs to
// that window: it opens above it, and the window asked for as owner (the main window) is not
// raised over it.
QWidget* BoxOwner(QWidget* requested)
{
    // A modal window that is up wins even over an owner the caller names.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // With no modal window up, the caller's owner is used, else the active window. That may be
    // none, which leaves the box without a parent.
    return requested ? requested : QApplication::activeWindow();
}

} // namespace

MessageButton QtUiService::Message(const MessageRequest& request)
{
    // While a quit is held, no box is shown and the caller gets mbCancel, as if the box had been
    // closed.
    if (DialogsAnsweredAtOnce())
        return mbCancel;
    QMessageBox box(BoxOwner(request.owner));
    box.setWindowTitle(CaptionOr(request.caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(request.text);
    switch (request.icon) {
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::None: break;
    }
    // For example, mbYes | mbNo gives Yes | No. A request whose bits match no table entry gets a
    // lone Ok, so the box always has a button to close it.
    QMessageBox::StandardButtons buttons;
    for (const auto& [ours, theirs] : kButtons)
        if (request.buttons & ours)
            buttons |= theirs;
    box.setStandardButtons(buttons ? buttons : QMessageBox::Ok);
    const int chosen = box.exec();
    // exec() returns the standard button that ended the box. A value the table does not hold falls
    // through to mbCancel.
    for (const auto& [ours, theirs] : kButtons)
        if (chosen == theirs)
            return ours;
    return mbCancel;
}

std::optional<QString> QtUiService::InputText(const QString& caption, const QString& prompt, const QString& initialText)
{
    if (DialogsAnsweredAtOnce())
        return std::nullopt;
    bool ok = false;
    // The owner is the active window, not BoxOwner. A cancelled dialog gives nullopt, while an
    // accepted empty field gives an empty string.
    const QString text = QInputDialog::getText(QApplication::activeWindow(), CaptionOr(caption), prompt,
                                               QLineEdit::Normal, initialText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<FileDialogResult> QtUiService::FileDialog(const FileDialogRequest& request)
{
    if (DialogsAnsweredAtOnce())
        return std::nullopt;
    QFileDialog dialog(QApplication::activeWindow(), CaptionOr(request.caption), request.initialDir);
    const QStringList filters = DialogFilterToQt(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1. A value out of range, such as 0 or 4 with three filters,
        // selects the first filter.
        const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
        dialog.selectNameFilter(filters[index - 1]);
    }
    if (request.kind == FileDialogRequest::Kind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.allowMultiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    if (!request.defaultExtension.isEmpty())
        dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Cancel or a close gives nullopt; only an accepted dialog yields files.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    FileDialogResult result;
    result.files = dialog.selectedFiles();
    // Back to counting from 1. If the selected filter is not in the list, or there are no filters,
    // indexOf gives -1, and the next lines turn that into 1.
    result.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (result.filterIndex < 1)
        result.filterIndex = 1;
    return result;
}

std::optional<QString> QtUiService::FolderDialog(const QString& caption, const QString& initialDir)
{
    if (DialogsAnsweredAtOnce())
        return std::nullopt;
    const QString folder =
        QFileDialog::getExistingDirectory(QApplication::activeWindow(), CaptionOr(caption), initialDir);
    // An empty result is what the dialog returns on cancel, so it means no folder was chosen.
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

int QtUiService::ExecModal(QDialog& dialog)
{
    // While dialogs are answered at once, the dialog is never shown and the caller sees Rejected.
    return DialogsAnsweredAtOnce() ? int(QDialog::Rejected) : dialog.exec();
}

bool QtUiService::OpenLocalPath(const QString& path)
{
    // The path becomes a file URL and goes to the desktop's handler for it.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtUiService::OpenWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    // Only a well-formed address that is not a file URL is opened; local paths go through
    // OpenLocalPath.
    if (!url.isValid() || url.isLocalFile())
        return false;
    return QDesktopServices::openUrl(url);
}

bool QtUiService::SystemTrayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace morvex
