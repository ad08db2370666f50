// The chooser "Multiple matches found": the user picks one of the matches a freedb query
// returned, or none.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace morvex {

class TCDDBConnect;

class TCDDBMultipleMatchesForm : public QDialog {
public:
    explicit TCDDBMultipleMatchesForm(QWidget* parent = nullptr);

    void MatchesListClick();

    QLabel* Label1 = nullptr; // the prompt above the matches
    QListWidget* MatchesList = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* Button2 = nullptr; // "Cancel"
};

// OKButton is enabled exactly when a line of the list is selected.
void UpdateMatchesOKButton(TCDDBMultipleMatchesForm& Chooser);

// Offers the reply's match lines (from its second line up to the "." line, each whole); the
// index of the chosen one (0 = the reply's second line), or -1. Raises CDDBError when the list
// has no "." line.
int ShowMultipleMatches(TCDDBConnect& Client, const QStringList& ReplyLines);

} // namespace morvex
