// The two progress windows of long loops: a bar, texts and a Cancel button; the plain one for
// the import of the local CD database into the library, the enhanced one (three texts, a folder
// button) for converting a file. The window's user sets the range and caption, shows it, calls
// the update between its steps (which lets the window repaint and take the Cancel click) and
// stops when Cancelled is set. Both block input to the window that owns them while they are up,
// so nothing in that window starts other work under the loop.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace morvex {

class TProgressDialogForm : public QDialog {
public:
    explicit TProgressDialogForm(QWidget* Owner);

    void UpdateProgressDialog(int32_t Position, const QString& Text);
    void Button1Click() { Cancelled = true; }

    bool Cancelled = false;
    QProgressBar* ProgressBar1;
    QLabel* Label11;      // the text of the step
    QPushButton* Button1; // "Cancel"

protected:
    void reject() override { Button1Click(); }
};

class TProgressDialogEnhancedForm : public QDialog {
public:
    explicit TProgressDialogEnhancedForm(QWidget* Owner);

    void UpdateProgressDialogEnhanced(int32_t Position, const QString& Label1, const QString& Text1,
                                      const QString& Label2, const QString& Text2, const QString& Label3,
                                      const QString& Text3);
    void Button1Click() { Cancelled = true; }
    // Opens the folder named by the third text in the desktop's file manager.
    void SpeedButton3Click();

    bool Cancelled = false;
    QProgressBar* ProgressBar1;
    QPushButton* Button1; // "Cancel"
    QLabel* LabeledEdit1Label;
    QLineEdit* LabeledEdit1; // the first text
    QLabel* LabeledEdit2Label;
    QLineEdit* LabeledEdit2; // the second text
    QLabel* LabeledEdit3Label;
    QLineEdit* LabeledEdit3;   // the third text, a folder
    QToolButton* SpeedButton3; // opens the folder of the third text

protected:
    void reject() override { Button1Click(); }
};

// Lets the window repaint and take clicks (the update procedures' last step).
void ProcessPendingMessages();

} // namespace morvex
