// Page 11 of the preferences dialog, "Encoders Options": the encoder list (name, command line,
// extension, input bits; New, Remove, Reset List) and the recording set-up (rate, channels,
// input, output folder, output file name, CD track name format). Edits of a text field take
// effect with Enter; leaving the field without Enter puts the stored value back.
#pragma once

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace morvex {

class EntryListEditing;

class EncoderPreferencesPage : public QWidget {
public:
    explicit EncoderPreferencesPage(QWidget* parent);
    ~EncoderPreferencesPage() override;

    // Fills every control from the settings and the lists (each show of the dialog).
    void FillPage();
    // The encoder list was replaced (file loaded, list reset).
    void ShowEncoderList();

    void EncodersComboBoxClick();
    void StoreEncoderFromControls(int Index);
    void Button19Click(); // New
    void Button20Click(); // Remove
    void Button17Click(); // Reset List
    void Button24Click(); // ?
    void RecordingInputsComboBoxClick();
    void Button28Click(); // ...
    void SpeedButton2Click();
    void Button23Click(); // ?
    void Button27Click(); // ?

    QComboBox* EncodersComboBox;
    QLineEdit* EncodersCmdLineLabeledEdit;
    QLineEdit* EncoderOutputFileExtLabeledEdit;
    QComboBox* EncoderInputBitsComboBox;
    QPushButton* Button19; // "New"
    QPushButton* Button20; // "Remove"
    QPushButton* Button17; // "Reset List"
    QPushButton* Button24; // "?" beside the command line
    QComboBox* RecordingSamplingRateComboBox;
    QComboBox* RecordingChannelsComboBox;
    QComboBox* RecordingInputsComboBox;
    QLineEdit* OutputDirLabeledEdit;
    QPushButton* Button28;     // "..." beside the output folder
    QToolButton* SpeedButton2; // opens the output folder
    QPushButton* Button23;     // "?" beside the output folder
    QLineEdit* EncoderOutputFilenameLabeledEdit;
    QCheckBox* EncoderConvertUseOutputDirCheckBox;
    QLineEdit* CDTracksFormattingLabeledEdit;
    QPushButton* Button27; // "?" beside the CD track format

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<EntryListEditing> m_encoders;
};

} // namespace morvex
