// The folder picture given at the first show; see folder_icon.h.
#include "core/folder_icon.h"

#include <QEvent>
#include <QStyle>
#include <QToolButton>

namespace morvex {

namespace {

// Sets the picture when the button is first shown. Its size does not depend on the picture (a
// tool button is as large as its picture size), so the window's layout does not change.
class FolderIconGiver : public QObject {
public:
    explicit FolderIconGiver(QToolButton& button) : QObject(&button), m_button(button)
    {
        button.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_button && event->type() == QEvent::Show) {
            m_button.removeEventFilter(this);
            m_button.setIcon(m_button.style()->standardIcon(QStyle::SP_DirOpenIcon));
            deleteLater();
        }
        return false;
    }

private:
    QToolButton& m_button;
};

} // namespace

void GiveFolderIconWhenShown(QToolButton& Button)
{
    // Owned by the button.
    new FolderIconGiver(Button);
}

} // namespace morvex
