// The status window of the WAV writer, "MORVEX Recording in progress", class TRecordDialogForm:
// the format of the open channel and, five times a second, the bytes written and the time they
// hold. The user cannot close it (a close request only freezes its figures); the program hides
// it at exit. The class keeps the name the program knows this window by; the file is named for
// what the window shows, as TRecordDialogForm and TRecordingDialogForm (the set-up window,
// recording_settings_form.h) alone do not tell the two apart.
// Created at start and owned by the program until it ends.
#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;

namespace morvex {

class TRecordDialogForm : public QDialog {
public:
    explicit TRecordDialogForm(QWidget* parent = nullptr);

    void FormShow();
    void Timer1Timer();
    // Stops the timer; the window stays.
    void FormCloseQuery() { Timer1.stop(); }

    QLabel* Label6;  // sampling rate
    QLabel* Label7;  // channels
    QLabel* Label8;  // bits
    QLabel* Label9;  // bytes per sample
    QLabel* Label11; // bytes written
    QLabel* Label13; // seconds
    QTimer Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override { FormCloseQuery(); }
};

inline TRecordDialogForm* RecordDialogForm = nullptr;

// "<seconds>" of the bytes written: whole seconds of BytesPerSample x Frequency x Channels bytes
// each (that product in 32 bits); "0" without unit when the product is 0, else "<n> secs".
QString RecordedTimeText(uint64_t Bytes, uint32_t Frequency, uint8_t Channels, uint8_t BytesPerSample);

} // namespace morvex
