// Pop-up menu building; see popup_menus.h.
#include "core/popup_menus.h"

namespace morvex {

QMenu* NewPopupMenu(QWidget* Owner, const char* Name)
{
    // Owner parents the menu, so the menu is destroyed with it.
    auto* menu = new QMenu(Owner);
    menu->setObjectName(QLatin1String(Name));
    return menu;
}

QAction* AddPopupMenuItem(QMenu* Menu, const char* Caption, std::function<void()> Handler, const char* Name)
{
    QAction* action = Menu->addAction(QLatin1String(Caption));
    // Without a Name the entry keeps an empty object name.
    if (Name)
        action->setObjectName(QLatin1String(Name));
    // The menu is the connection's context, so the handler is dropped once the menu is destroyed.
    QObject::connect(action, &QAction::triggered, Menu, std::move(Handler));
    return action;
}

void AddPopupMenuSeparator(QMenu* Menu, const char* Name)
{
    Menu->addSeparator()->setObjectName(QLatin1String(Name));
}

} // namespace morvex
