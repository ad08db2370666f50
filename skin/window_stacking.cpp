// The windows' stacking order; see window_stacking.h.
#include "skin/window_stacking.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cstddef>

namespace morvex {
namespace {

// The watched windows that came to the front, the front one last.
std::vector<QPointer<QWidget>>& FrontOrder()
{
    static std::vector<QPointer<QWidget>> order;
    return order;
}

void ToFront(QWidget* window)
{
    std::vector<QPointer<QWidget>>& order = FrontOrder();
    std::erase_if(order, [window](const QPointer<QWidget>& entry) { return !entry || entry == window; });
    order.emplace_back(window);
}

class StackingWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowActivate:
        case QEvent::ZOrderChange: // raised (the program lowers none of its windows)
            ToFront(static_cast<QWidget*>(watched));
            break;
        default: break;
        }
        return false;
    }
};

StackingWatch& Watch()
{
    static StackingWatch watch;
    return watch;
}

} // namespace

void WatchWindowStacking(QWidget& Window)
{
    // Installing a filter twice would only move it to the front of the window's filters.
    Window.installEventFilter(&Watch());
}

std::vector<QWidget*> BackToFront(std::vector<QWidget*> Windows)
{
    const std::vector<QPointer<QWidget>>& order = FrontOrder();
    const auto rank = [&order](const QWidget* window) -> std::ptrdiff_t {
        const auto found = std::find(order.begin(), order.end(), window);
        return found == order.end() ? -1 : found - order.begin();
    };
    std::stable_sort(Windows.begin(), Windows.end(),
                     [&](const QWidget* a, const QWidget* b) { return rank(a) < rank(b); });
    return Windows;
}

} // namespace morvex
