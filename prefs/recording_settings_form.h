// The recording set-up window "Recording Settings": shows, read-only, the input, encoder,
// output folder and file name from the settings, starts and stops a recording through the
// engine, and leads to the preferences page that changes the set-up. Closing it ends a
// recording. Created at start and owned by the program until it ends.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace morvex {

class TRecordingDialogForm : public QDialog {
public:
    explicit TRecordingDialogForm(QWidget* parent = nullptr);

    void Button1Click();
    void Button2Click();
    void ChangeOutputDirButtonClick();
    void RecOutDirSpeedButtonClick();
    // Refreshes the fields and opens the recording input ahead, so a recording started from
    // here has its input from its first moment.
    void FormShow();
    void FormCloseQuery();
    void UpdateLabeledEditControls(const QString& Source, const QString& Encoder, const QString& Dir,
                                   const QString& FileName);
    void UpdateLabeledEditControlsForRecording();

    QLineEdit* LabeledEdit1; // source input
    QLineEdit* LabeledEdit2; // encoder
    QLineEdit* LabeledEdit3; // output folder
    QLineEdit* LabeledEdit4; // output file name
    QPushButton* ChangeOutputDirButton;
    QToolButton* RecOutDirSpeedButton;
    QPushButton* Button2; // "Settings"
    QProgressBar* ProgressBar1; // stays empty
    QPushButton* Button1; // starts and stops the recording
    QLabel* Label8; // the first note
    QLabel* Label1; // the second note

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void reject() override;

private:
    // Widens the notes and the window to the notes' texts.
    void FitNotes();
    bool m_notesFitted = false;
};

inline TRecordingDialogForm* RecordingDialogForm = nullptr;

// The window refreshes its fields when it is visible (the set-up changed elsewhere).
void RefreshVisibleRecordingDialog();

} // namespace morvex
