// What the user-interface service offers and the requests it takes, apart from the slot that
// holds the one in use (ui_service.h): the Qt implementation and the tests' doubles build on it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QWidget;

namespace morvex {

enum class MessageIcon { None, Information, Warning, Error, Question };

// Buttons of a message box; a set is a bitwise or of these.
enum MessageButton : unsigned {
    mbNone = 0,
    mbOk = 1u << 0,
    mbCancel = 1u << 1,
    mbYes = 1u << 2,
    mbNo = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbYesToAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbAll = 1u << 9,
    mbClose = 1u << 10,
};
using MessageButtons = unsigned;

struct MessageRequest {
    QString caption; // empty: the program's title
    QString text;    // always shown as plain text
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = mbOk;
    // The window the box belongs to (centred on it, kept above it); null: whichever window is
    // active. Boxes about the player as a whole name the main window, so they never end up
    // behind, or owned by, a dialog that happens to be active.
    QWidget* owner = nullptr;
};

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString caption;
    QString initialDir;
    QString fileName;
    // Filter in the player's own form: "Description|*.a;*.b|Description|*.*".
    QString filter;
    int filterIndex = 1; // 1-based, as the player stores it
    bool allowMultiple = false;
    QString defaultExtension; // without the dot; added to a saved name that has none
};

struct FileDialogResult {
    QStringList files;
    int filterIndex = 1;
};

class UiService {
public:
    virtual ~UiService() = default;

    // Shows a message box and returns the button chosen (mbCancel or mbNone when closed).
    virtual MessageButton Message(const MessageRequest& request) = 0;
    // An input box: the text entered, or nothing when cancelled.
    virtual std::optional<QString> InputText(const QString& caption, const QString& prompt,
                                             const QString& initialText) = 0;
    virtual std::optional<FileDialogResult> FileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> FolderDialog(const QString& caption, const QString& initialDir) = 0;
    // Runs a dialog modally and returns its result code (QDialog::Accepted / Rejected or the
    // code the dialog set).
    virtual int ExecModal(QDialog& dialog) = 0;
    // Hands a local file or folder to the desktop's default application.
    virtual bool OpenLocalPath(const QString& path) = 0;
    // Hands a web address to the browser.
    virtual bool OpenWebAddress(const QString& address) = 0;
    // Whether the desktop shows tray icons now (a window manager alone shows none).
    virtual bool SystemTrayAvailable() = 0;
};

} // namespace morvex
