// The multiple-match chooser; see cddb_multiple_matches_form.h.
#include "cddb/cddb_multiple_matches_form.h"

#include "cddb/xmcd_text.h"
#include "core/ui_service.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvex {

// Every widget is created with this dialog as its Qt parent, so the dialog owns and deletes them;
// the object names are set on each widget.
TCDDBMultipleMatchesForm::TCDDBMultipleMatchesForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CDDBMultipleMatchesForm"));
    setWindowTitle(QStringLiteral("Multiple matches found"));
    Label1 = new QLabel(QStringLiteral("Select the correct CD (if any)"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    MatchesList = new QListWidget(this);
    MatchesList->setObjectName(QStringLiteral("MatchesList"));
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(MatchesList, 1);
    layout->addLayout(buttons);
    resize(460, 260);

    // OK follows the selection, and a double-click accepts only while OK is enabled, so a
    // double-click can never accept the dialog with no line selected.
    connect(MatchesList, &QListWidget::itemSelectionChanged, this, [this] { MatchesListClick(); });
    connect(MatchesList, &QListWidget::itemDoubleClicked, this, [this] {
        if (OKButton->isEnabled())
            accept();
    });
    connect(OKButton, &QPushButton::clicked, this, [this] { accept(); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
}

void TCDDBMultipleMatchesForm::MatchesListClick()
{
    UpdateMatchesOKButton(*this);
}

void UpdateMatchesOKButton(TCDDBMultipleMatchesForm& Chooser)
{
    Chooser.OKButton->setEnabled(!Chooser.MatchesList->selectedItems().isEmpty());
}

int ShowMultipleMatches(TCDDBConnect& Client, const QStringList& ReplyLines)
{
    // Index 0 is the reply's status line and is skipped; for ["210 ...", "rock a1 X", "jazz b2 Y",
    // "."] the list gets the two middle lines and ended is true.
    QStringList matches;
    bool ended = false;
    for (qsizetype i = 1; i < ReplyLines.size() && !ended; ++i) {
        if (ReplyLines[i] == QLatin1String("."))
            ended = true;
        else
            matches << ReplyLines[i];
    }
    // A reply with no "." line is treated as incomplete, and the whole reply goes into the error
    // text.
    if (!ended)
        throw CDDBError(QStringLiteral("Unexpected response - ") + ReplyLines.join(QLatin1Char('\n')));
    TCDDBMultipleMatchesForm chooser;
    // Nothing is selected yet, so OK starts disabled; with an empty match list only Cancel can
    // close the dialog.
    chooser.OKButton->setEnabled(false);
    chooser.MatchesList->addItems(matches);
    if (Ui().ExecModal(chooser) != QDialog::Accepted)
        return -1;
    // The returned row counts from the first match, so row 0 stands for ReplyLines[1].
    return chooser.MatchesList->currentRow() >= 0 && !chooser.MatchesList->selectedItems().isEmpty()
               ? chooser.MatchesList->currentRow()
               : -1;
}

} // namespace morvex
