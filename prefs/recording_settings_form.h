// The recording set-up window "Recording Settings", class TRecordingDialogForm: shows,
// read-only, the input, encoder, output folder and file name from the settings, starts and stops
// a recording through the engine, and leads to the preferences page that changes the set-up.
// Closing it ends a recording. The class keeps the name the program knows this window by; the
// file is named for what the window holds, as TRecordingDialogForm and TRecordDialogForm (the
// status window, recording_progress_form.h) alone do not tell the two apart.
// Created at start and owned by the program until it ends; its controls are made at its first
// showing (or by BuildControls), not at every start: most starts never open it, and its line
// edits were a large part of what a start spent on windows it does not show.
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
    // Makes the controls first when they are not made yet.
    void UpdateLabeledEditControls(const QString& Source, const QString& Encoder, const QString& Dir,
                                   const QString& FileName);
    void UpdateLabeledEditControlsForRecording();
    // Makes the controls when they are not made yet; showing the dialog does it itself.
    void BuildControls();
    void setVisible(bool visible) override;

    // All null until the controls are made.
    QLineEdit* LabeledEdit1 = nullptr; // source input
    QLineEdit* LabeledEdit2 = nullptr; // encoder
    QLineEdit* LabeledEdit3 = nullptr; // output folder
    QLineEdit* LabeledEdit4 = nullptr; // output file name
    QPushButton* ChangeOutputDirButton = nullptr;
    QToolButton* RecOutDirSpeedButton = nullptr;
    QPushButton* Button2 = nullptr;       // "Settings"
    QProgressBar* ProgressBar1 = nullptr; // stays empty
    QPushButton* Button1 = nullptr;       // starts and stops the recording
    QLabel* Label8 = nullptr;             // the first note
    QLabel* Label1 = nullptr;             // the second note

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
