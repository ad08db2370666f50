// The preferences dialog: an ordinary window with a tree of topics on the left and a notebook
// of sixteen pages on the right (built from the page table, preferences_page_factories.h), a
// picture above the tree and two contact links at the bottom. It has no OK or Cancel: every
// control stores its setting when it changes. Every show refills every page.
// Created at start and owned by the program until it ends; modeless. The pages themselves are
// built when the dialog is first shown or a page is first asked for: with their hundreds of
// controls they were a tenth of every start, for a dialog most starts never open.
#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvex {

class AudioLibraryPage;
class LinkLabel;

class TPreferencesDialogForm : public QDialog {
public:
    explicit TPreferencesDialogForm(QWidget* parent = nullptr);
    ~TPreferencesDialogForm() override;

    void FormShow();
    void FormHide();
    // Refills every page from the settings, folders and plug-in tables, in page order.
    void SetAllPreferencesDialogOptions();
    // Shows the dialog (modeless, brought to the front; a hidden dialog refills its pages), sets
    // its notebook to the page and selects the page's tree node.
    void ShowAtPage(int Page);
    // Selects the tree node of the page (the last one showing it); the notebook stays.
    void ShowPreferencesPage(int Page);
    // A node was pressed, or a key released in the tree: the caption takes its text and the
    // notebook its page (a group node has none and leaves it).
    void ChooseTreeNode(int Index);
    // The main window's timer: the audio library page's CPU label (kept for the page while it
    // is not built yet).
    void ShowCPUText(const QString& Text);

    // The page at the index; builds the pages when they are not built yet.
    QWidget* Page(int Index);
    bool PagesBuilt() const { return m_pagesBuilt; }
    void setVisible(bool visible) override;

    QLabel* Image3 = nullptr;            // the picture above the tree
    QTreeWidget* TreeView1 = nullptr;    // the tree of topics
    QLabel* Label1 = nullptr;            // the chosen topic's caption
    QStackedWidget* Notebook1 = nullptr; // one page per topic
    QWidget* Panel2 = nullptr;           // the two contact links
    LinkLabel* Label5 = nullptr;         // the maker's web page
    LinkLabel* Label32 = nullptr;        // the contact mail address
    // The tree's nodes by absolute index.
    std::array<QTreeWidgetItem*, 19> TreeNodes{};

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int NodeIndex(const QTreeWidgetItem* Item) const;
    // Puts the pages in place of the notebook's empty stand-ins, keeping its current index, and
    // draws the picture above the tree (its text is two fonts to load).
    void BuildPages();

    bool m_pagesBuilt = false;
    QString m_cpuText;
};

inline TPreferencesDialogForm* PreferencesDialogForm = nullptr;

} // namespace morvex
