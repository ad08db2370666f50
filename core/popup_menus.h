// Building the windows' pop-up menus: menus and entries carry object names, so tests and
// plug-ins find an entry by the name it has in the window's design rather than by its caption.
#pragma once

#include <QMenu>
#include <functional>

namespace morvex {

QMenu* NewPopupMenu(QWidget* Owner, const char* Name);
// An entry running Handler when chosen; Name may be null.
QAction* AddPopupMenuItem(QMenu* Menu, const char* Caption, std::function<void()> Handler, const char* Name = nullptr);
void AddPopupMenuSeparator(QMenu* Menu, const char* Name);

} // namespace morvex
