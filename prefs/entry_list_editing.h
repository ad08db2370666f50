// The editable entry lists of the encoder and freedb pages: a combo box of entry names over a
// list of fixed size, with New and Remove beside it, whose own line edit renames the entry in use
// on Enter. The page says how to count, name, add and remove entries and how to show the chosen
// one in its fields; this keeps the combo box in step with the list.
//
// The page watches for that Enter at the combo box, not at its line edit: the combo box holds
// the keyboard focus itself and hands its keys to the line edit directly, past the line edit's
// event filters.
#pragma once

#include <QString>
#include <functional>

class QComboBox;

namespace morvex {

struct EntryListActions {
    std::function<int()> count;
    std::function<QString(int Index)> name;
    // Adds an entry: its index, or -1 when the list is full.
    std::function<int()> add;
    // Removes entry Index: the entry to show next, or -1 when nothing was removed.
    std::function<int(int Index)> remove;
    // Shows the combo box's current entry in the page's fields (the page's click on the list).
    std::function<void()> show;
};

class EntryListEditing {
public:
    EntryListEditing(QComboBox& List, EntryListActions Actions);

    // Fills the combo box with the list's names and shows entry Selected when there is any.
    void Fill(int Selected);
    void Select(int Index);
    // New: adds an entry and shows it.
    void AddEntry();
    // Remove: removes the current entry and shows the next one.
    void RemoveCurrent();
    // Enter in the combo box's line edit: the entry in use (InUse) takes the edited name.
    void RenameInUse(int InUse);

private:
    QComboBox& m_list;
    EntryListActions m_actions;
};

} // namespace morvex
