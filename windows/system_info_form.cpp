// The system information dialog; see system_info_form.h.
#include "windows/system_info_form.h"

#include "core/program_windows.h"
#include "windows/visuals_screen_logic.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace morvex {

TSystemInfoForm::TSystemInfoForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("SystemInfoForm"));
    // A plain dialog with its caption, unlike the skinned windows.
    setWindowFlag(Qt::FramelessWindowHint, false);
    setWindowTitle(QStringLiteral("System Information"));
    auto* layout = new QGridLayout(this);
    const char* captions[] = {"CPU : ", "Operating System :  ", "Total Physical Memory : ", "Free Physical Memory  : "};
    // These are pointers to the member pointers, so the loop below creates Label2, Label4, Label6
    // and Label8 in caption order. Row n pairs captions[n] with the nth of these labels.
    QLabel** values[] = {&Label2, &Label4, &Label6, &Label8};
    for (int row = 0; row < 4; ++row) {
        layout->addWidget(new QLabel(QString::fromLatin1(captions[row]), this), row, 0);
        *values[row] = new QLabel(this);
        layout->addWidget(*values[row], row, 1);
    }
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    // The button sits in row 4, spanning both columns and centred under the four value rows.
    layout->addWidget(Button1, 4, 0, 1, 2, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, &TSystemInfoForm::Button1Click);
}

void TSystemInfoForm::FormShow()
{
    // The four texts are matched to the labels by position, so GetSystemInfoText's order has to be
    // CPU, operating system, total memory, free memory. The array's fixed size of 4 keeps the
    // index within the four labels.
    const std::array<QString, 4> texts = GetSystemInfoText();
    QLabel* values[] = {Label2, Label4, Label6, Label8};
    for (size_t i = 0; i < texts.size(); ++i)
        values[i]->setText(texts[i]);
}

void TSystemInfoForm::Button1Click()
{
    // Ends the dialog's modal run with the Accepted result.
    done(QDialog::Accepted);
}

void TSystemInfoForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The values are read again each time the dialog is shown, after the base class has handled
    // the show.
    FormShow();
}

} // namespace morvex
