// The freedb settings window "Retrieve CD Information": asks the user to search freedb for a
// disc the local CD database does not know, and runs that search. It owns the program's one
// freedb client (CDDBComponent); the shared disc entry is CurrentCDDBEntry. Created at start
// and owned by the program until it ends.
//
// The online lookup of the playlist's CD rows and of the file information goes through
// RunFreedbSearch: identity and paths into the client, then this window, modally. A submission
// that starts elsewhere (the file information's) shows this window's wait and Cancel through
// RunFreedbSubmission. One lookup runs at a time (CDLookupScope); a second one asked for
// meanwhile is refused with a message before it touches the shared entry.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;

namespace morvex {

class TCDDBConnect;
class TCDDBEntry;

class TFreeDBInterfaceForm : public QDialog {
public:
    explicit TFreeDBInterfaceForm(QWidget* parent = nullptr);

    TCDDBConnect& CDDBComponent() { return *m_cddbComponent; }
    // The last search filled CurrentCDDBEntry.
    bool CDFound() const { return m_cdFound; }

    // The server in use into the client, then the query of CurrentCDDBEntry; a found entry is
    // stored in the local CD database. The window closes, except after an error, which is shown.
    void SearchfreedbButtonClick();
    void Button2Click();
    // Closing the window is a Cancel: no entry was found.
    void reject() override;
    // Submits Entry through the program's client with the wait a search shows: the window up
    // (for the submission only, when it was hidden), its status naming the server and its
    // Cancel ending the wait, which then raises CDDBCancelled. True when the service accepted it.
    bool SubmitWithWait(TCDDBEntry& Entry);

    QGroupBox* GroupBox1 = nullptr; // the frame around everything
    QLabel* Image1 = nullptr;       // the picture
    QPushButton* SearchfreedbButton = nullptr;
    QPushButton* Button2 = nullptr;   // "Cancel"
    QGroupBox* GroupBox3 = nullptr;   // "freedb status:"
    QLabel* Label1 = nullptr;         // the status text
    QStatusBar* StatusBar1 = nullptr; // the status bar at the bottom

private:
    // The server chosen in the settings into the program's client.
    TCDDBConnect& ClientOnChosenServer();

    bool m_cdFound = false;
    TCDDBConnect* m_cddbComponent; // a child of the window
};

inline TFreeDBInterfaceForm* FreeDBInterfaceForm = nullptr;

// One CD lookup at a time: the first scope claims it; a scope opened while another one holds
// it shows a message and is refused.
class CDLookupScope {
public:
    CDLookupScope();
    ~CDLookupScope();
    CDLookupScope(const CDLookupScope&) = delete;
    CDLookupScope& operator=(const CDLookupScope&) = delete;
    bool Refused() const { return !m_claimed; }

private:
    bool m_claimed;
};

// Asks the service for Entry through the window, the lookup being claimed already: identity
// (asking for the e-mail address when the settings hold none), Client's local paths, then the
// window. True when the entry was filled.
bool RunFreedbSearch(TCDDBConnect& Client, TCDDBEntry& Entry);

// Submits Entry through Client; through the program's client with the window's wait and Cancel
// (TFreeDBInterfaceForm::SubmitWithWait). True when the service accepted it.
bool RunFreedbSubmission(TCDDBConnect& Client, TCDDBEntry& Entry);

// Puts the editor and the chooser in place of the client's questions (program start).
void InstallCDDBDialogs();

} // namespace morvex
