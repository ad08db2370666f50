// List box clicks; see list_box_click.h.
#include "prefs/list_box_click.h"

#include <QEvent>
#include <QListWidget>

namespace morvex {

namespace {

// Tells whether the current press of the mouse changed the current row, so its click does not
// run the handler a second time.
class PressWatch : public QObject {
public:
    using QObject::QObject;
    bool rowChanged = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            rowChanged = false;
        return false;
    }
};

} // namespace

void OnListBoxClick(QListWidget* List, std::function<void()> Click)
{
    auto* watch = new PressWatch(List);
    List->viewport()->installEventFilter(watch);
    QObject::connect(List, &QListWidget::currentRowChanged, watch, [watch, Click] {
        watch->rowChanged = true;
        Click();
    });
    QObject::connect(List, &QListWidget::itemClicked, watch, [watch, Click] {
        if (!watch->rowChanged)
            Click();
        watch->rowChanged = false;
    });
}

} // namespace morvex
