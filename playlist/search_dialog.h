// What the playlist and library search dialogs share: the text box that remembers the last
// texts (kept in the settings file, read at every show and written at every hide), the "Search
// for " choices, the Find button that Enter in the text box clicks, and their placing. Also the
// small helpers the Add-URL dialog uses for its buttons. Both dialogs are made at every start
// and seldom opened: their controls are made at the first showing (or by BuildControls).
// Until then every control pointer is null.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace morvex {

class SearchDialog : public QDialog {
public:
    SearchDialog(const QString& ObjectName, const QString& LabelText, const QString& Section, int Size,
                 QWidget* parent);

    // Makes the shared controls, then the dialog's own (BuildOwnControls), when they are not
    // made yet; showing the dialog does it itself.
    void BuildControls();
    void setVisible(bool visible) override;

    QLabel* ComboBoxLabel = nullptr;
    QComboBox* ComboBoxWithMemory = nullptr;
    QGroupBox* RadioGroup1 = nullptr; // what to search in
    QButtonGroup* RadioGroup1Buttons = nullptr;
    QPushButton* ExecuteButton = nullptr;

    // The history's section in the settings file and its size.
    const QString HistorySection;
    const int HistorySize;

    // Makes the controls first when they are not made yet.
    void LoadComboBoxRecent();
    // Writes nothing while the controls are not made: there is no history in them to write.
    void SaveComboBoxRecent();
    // Show: the history is read (the dialog is then placed in the middle of the desktop).
    virtual void FormShow();
    // Hide: the history is written.
    void FormHide();
    // The text joins the history, then the dialog's own search runs.
    void ExecuteButtonClick();
    // Enter (character 13) clicks Find.
    void ComboBoxWithMemoryKeyPress(char16_t Key);

protected:
    virtual void Search(const QString& Text) = 0;
    // The dialog's own controls and the places of the shared ones, made after the shared ones.
    virtual void BuildOwnControls() = 0;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const QString m_labelText;
};

// A push button that Enter elsewhere in the dialog does not click.
QPushButton* NewDialogButton(const QString& Caption, QWidget* parent);
// Replaces the radio buttons of a group with one per choice, ids 0.., 20 pixels apart.
void FillRadioGroup(QGroupBox& Group, QButtonGroup& Buttons, const QStringList& Choices);
// A fixed-size dialog with a title bar (the program's windows start frameless).
void MakeFixedDialog(QWidget& Dialog, const QString& Caption, int Width, int Height);

} // namespace morvex
