// The progress windows; see progress_dialog_forms.h.
#include "core/progress_dialog_forms.h"

#include "core/desktop_open.h"
#include "core/folder_icon.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace morvex {

namespace {

// Both progress windows share this caption.
const QString kCaption = QStringLiteral("Loading progress...");

void SetUpWindow(QDialog& Dialog, QWidget* Owner)
{
    Dialog.setWindowTitle(kCaption);
    // With an owner only that window and its parents are blocked; without one the whole
    // application is.
    Dialog.setWindowModality(Owner ? Qt::WindowModal : Qt::ApplicationModal);
    Dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Closing only hides the form, so the caller decides when to delete it.
    Dialog.setAttribute(Qt::WA_DeleteOnClose, false);
}

QProgressBar* MakeBar(QWidget* Parent)
{
    auto* bar = new QProgressBar(Parent);
    bar->setObjectName(QStringLiteral("ProgressBar1"));
    // Positions are percentages; a value outside 0 to 100 leaves the bar unchanged.
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

QPushButton* MakeCancel(QDialog* Parent)
{
    auto* button = new QPushButton(QStringLiteral("Cancel"), Parent);
    button->setObjectName(QStringLiteral("Button1"));
    // Not auto-default, so focusing Cancel does not make it the button that Enter presses.
    button->setAutoDefault(false);
    return button;
}

} // namespace

void ProcessPendingMessages()
{
    // Runs the queued events, so the window repaints and a Cancel click is handled while a long
    // operation keeps the thread busy between updates.
    QApplication::processEvents();
}

TProgressDialogForm::TProgressDialogForm(QWidget* Owner) : QDialog(Owner)
{
    SetUpWindow(*this, Owner);
    setObjectName(QStringLiteral("ProgressDialogForm"));
    auto* layout = new QVBoxLayout(this);
    ProgressBar1 = MakeBar(this);
    Label11 = new QLabel(this);
    Label11->setObjectName(QStringLiteral("Label11"));
    // Plain text, so names holding markup characters show literally.
    Label11->setTextFormat(Qt::PlainText);
    Button1 = MakeCancel(this);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Label11);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    setFixedSize(360, 110);
}

void TProgressDialogForm::UpdateProgressDialog(int32_t Position, const QString& Text)
{
    ProgressBar1->setValue(Position);
    Label11->setText(Text);
    // Pumping events after each update keeps the window live; a handler may therefore run inside
    // this call.
    ProcessPendingMessages();
}

TProgressDialogEnhancedForm::TProgressDialogEnhancedForm(QWidget* Owner) : QDialog(Owner)
{
    SetUpWindow(*this, Owner);
    setObjectName(QStringLiteral("ProgressDialogEnhancedForm"));
    auto* grid = new QGridLayout(this);
    QLabel** labels[] = {&LabeledEdit1Label, &LabeledEdit2Label, &LabeledEdit3Label};
    QLineEdit** edits[] = {&LabeledEdit1, &LabeledEdit2, &LabeledEdit3};
    // Three label and edit rows; the edits are read-only, so their text can be selected and copied
    // but not changed, and each label's buddy gives its mnemonic to its edit.
    for (int i = 0; i < 3; ++i) {
        *labels[i] = new QLabel(this);
        (*labels[i])->setTextFormat(Qt::PlainText);
        *edits[i] = new QLineEdit(this);
        (*edits[i])->setObjectName(QStringLiteral("LabeledEdit%1").arg(i + 1));
        (*edits[i])->setReadOnly(true);
        (*labels[i])->setBuddy(*edits[i]);
        grid->addWidget(*labels[i], i, 0);
        grid->addWidget(*edits[i], i, 1);
    }
    SpeedButton3 = new QToolButton(this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    // The folder button sits in row 2, beside the third edit, whose text it opens.
    GiveFolderIconWhenShown(*SpeedButton3);
    SpeedButton3->setAutoRaise(true);
    grid->addWidget(SpeedButton3, 2, 2);
    ProgressBar1 = MakeBar(this);
    // The bar spans all three columns below the rows.
    grid->addWidget(ProgressBar1, 3, 0, 1, 3);
    Button1 = MakeCancel(this);
    grid->addWidget(Button1, 4, 0, 1, 3, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    setFixedSize(460, 170);
}

void TProgressDialogEnhancedForm::UpdateProgressDialogEnhanced(int32_t Position, const QString& Label1,
                                                               const QString& Text1, const QString& Label2,
                                                               const QString& Text2, const QString& Label3,
                                                               const QString& Text3)
{
    ProgressBar1->setValue(Position);
    LabeledEdit1Label->setText(Label1);
    LabeledEdit1->setText(Text1);
    LabeledEdit2Label->setText(Label2);
    LabeledEdit2->setText(Text2);
    LabeledEdit3Label->setText(Label3);
    LabeledEdit3->setText(Text3);
    ProcessPendingMessages();
}

void TProgressDialogEnhancedForm::SpeedButton3Click()
{
    // Opens whatever the last update put in the third edit.
    OpenDocumentFile(LabeledEdit3->text());
}

} // namespace morvex
