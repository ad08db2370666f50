// The application-wide key filter; see keyboard_shortcut_filter.h.
//
// The toolkit offers a key first as a shortcut override to the focused control, then to its
// shortcut map, and only then as a key press. A key of the table accepts the override (so no
// toolkit shortcut takes it) and is acted on at its key press, which the filter then consumes.
#include "windows/keyboard_shortcut_filter.h"

#include "windows/deck_first_show.h"
#include "windows/keyboard_shortcuts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <memory>

namespace morvex {

namespace {

class KeyboardShortcutFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || DeckFirstShowPending)
            return QObject::eventFilter(watched, event);
        const uint16_t key = VirtualKeyCode(static_cast<QKeyEvent*>(event)->key());
        if (type == QEvent::ShortcutOverride) {
            if (!ShortcutMatches(key))
                return false;
            event->accept();
            return true;
        }
        bool handled = false;
        ApplicationEvents1ShortCut(key, handled);
        return handled;
    }
};

} // namespace

uint16_t VirtualKeyCode(int QtKey)
{
    if ((QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) || (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9))
        return static_cast<uint16_t>(QtKey); // the toolkit's codes are the upper-case characters
    if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24)
        return static_cast<uint16_t>(112 + (QtKey - Qt::Key_F1));
    switch (QtKey) {
    case Qt::Key_VolumeMute: return 173;
    case Qt::Key_VolumeDown: return 174;
    case Qt::Key_VolumeUp: return 175;
    case Qt::Key_MediaNext: return 176;
    case Qt::Key_MediaPrevious: return 177;
    case Qt::Key_MediaStop: return 178;
    // Keyboards send one play/pause key under any of these names.
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaPause:
    case Qt::Key_MediaTogglePlayPause: return 179;
    default: return 0;
    }
}

void InstallKeyboardShortcuts()
{
    static const std::unique_ptr<KeyboardShortcutFilter> filter = std::make_unique<KeyboardShortcutFilter>();
    static QPointer<QCoreApplication> filtered;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || filtered == application)
        return;
    filtered = application;
    application->installEventFilter(filter.get());
}

} // namespace morvex
