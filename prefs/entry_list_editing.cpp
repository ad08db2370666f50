// Editable entry lists of the preferences pages; see entry_list_editing.h.
#include "prefs/entry_list_editing.h"

#include <QComboBox>
#include <QLineEdit>

#include <utility>

namespace morvex {

EntryListEditing::EntryListEditing(QComboBox& List, EntryListActions Actions)
    : m_list(List), m_actions(std::move(Actions))
{
}

void EntryListEditing::Fill(int Selected)
{
    // An empty list calls neither Select nor show, so the page's fields keep what they held.
    m_list.clear();
    for (int i = 0; i < m_actions.count(); ++i)
        m_list.addItem(m_actions.name(i));
    if (m_list.count() > 0)
        Select(Selected);
}

void EntryListEditing::Select(int Index)
{
    // The index is set before show runs, because the page's show reads the combo box's current
    // index.
    m_list.setCurrentIndex(Index);
    m_actions.show();
}

void EntryListEditing::AddEntry()
{
    const int index = m_actions.add();
    if (index < 0)
        return;
    m_list.addItem(m_actions.name(index));
    Select(index);
}

void EntryListEditing::RemoveCurrent()
{
    const int current = m_list.currentIndex();
    const int next = m_actions.remove(current);
    // On -1 the combo box is left as is, so it never drops an item that the list still holds.
    if (next < 0)
        return;
    m_list.removeItem(current);
    Select(next);
}

void EntryListEditing::RenameInUse(int InUse)
{
    // An index outside the items, such as -1 when nothing is in use, renames nothing.
    if (InUse >= 0 && InUse < m_list.count())
        m_list.setItemText(InUse, m_list.lineEdit()->text());
}

} // namespace morvex
