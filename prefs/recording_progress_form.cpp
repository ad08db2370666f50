// The WAV writer's status window TRecordDialogForm; see recording_progress_form.h.
#include "prefs/recording_progress_form.h"

#include "engine/audio_engine_interface.h"

#include <QCloseEvent>
#include <QLabel>

namespace morvex {

// Integer division keeps whole seconds only. For example, 44100 Hz, 2 channels and 2 bytes per
// sample give 176400 bytes a second, so 352800 bytes show "2 secs" and 300000 bytes show "1 secs".
QString RecordedTimeText(uint64_t Bytes, uint32_t Frequency, uint8_t Channels, uint8_t BytesPerSample)
{
    const uint32_t perSecond = uint32_t(BytesPerSample) * Frequency * uint32_t(Channels);
    // Any zero among rate, channels or sample width would make the divisor zero, so the division
    // is never reached in that case.
    if (perSecond == 0)
        return QStringLiteral("0");
    return QString::number(Bytes / perSecond) + QStringLiteral(" secs");
}

TRecordDialogForm::TRecordDialogForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RecordDialogForm"));
    setWindowTitle(QStringLiteral("MORVEX Recording in progress"));
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    setFixedSize(278, 141);
    struct Row {
        int top;
        const char* caption;
        QLabel** value;
        const char* name;
    };
    // Each row pairs a fixed caption at x 40 with a value label at x 136 on the same top. The
    // value label is written back through its member pointer, so FormShow and Timer1Timer can fill
    // it later.
    const Row rows[] = {{8, "Sampling Rate:", &Label6, "Label6"},     {24, "Output Channels:", &Label7, "Label7"},
                        {40, "Bits per Sample:", &Label8, "Label8"},  {56, "Bytes per Sample:", &Label9, "Label9"},
                        {80, "Recorded Bytes:", &Label11, "Label11"}, {96, "Recording Time:", &Label13, "Label13"}};
    for (const Row& row : rows) {
        auto* caption = new QLabel(QLatin1String(row.caption), this);
        caption->setGeometry(40, row.top, 96, 13);
        *row.value = new QLabel(this);
        (*row.value)->setObjectName(QLatin1String(row.name));
        (*row.value)->setGeometry(136, row.top, 140, 13);
    }
    auto* note = new QLabel(QStringLiteral("Press again the REC button to stop recording"), this);
    note->setObjectName(QStringLiteral("Label1"));
    note->setGeometry(24, 120, 250, 13);
    // The timer is only configured here and first started in FormShow, so the byte and time labels
    // stay blank until the window is shown.
    Timer1.setInterval(200);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TRecordDialogForm::FormShow()
{
    Timer1.start();
    // The format labels are filled once per showing; only the byte count and the time change with
    // the timer.
    const MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord info = MORVEX_AUDIOVIDEO_API_ChannelsInfo;
    Label6->setText(QString::number(info.Frequency) + QStringLiteral(" Hz"));
    Label7->setText(QString::number(info.Channels));
    Label8->setText(QString::number(info.Bits) + QStringLiteral(" Bits"));
    Label9->setText(QString::number(info.BytesPerSample) + QStringLiteral(" Bytes"));
}

void TRecordDialogForm::Timer1Timer()
{
    // The byte count arrives as 32 bits and widens to 64 for RecordedTimeText. The channel info is
    // reread on each tick, so the time uses the format current at that moment.
    const uint32_t bytes = MORVEX_AUDIOVIDEO_API_WaveWriterDataBytes;
    const MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord info = MORVEX_AUDIOVIDEO_API_ChannelsInfo;
    Label11->setText(QString::number(bytes) + QStringLiteral(" Bytes"));
    Label13->setText(RecordedTimeText(bytes, info.Frequency, info.Channels, info.BytesPerSample));
}

void TRecordDialogForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow runs after the base handling, so each showing restarts the timer and refills the
    // format labels.
    FormShow();
}

void TRecordDialogForm::closeEvent(QCloseEvent* event)
{
    FormCloseQuery();
    // Ignoring the event keeps the window up. FormCloseQuery has already stopped the timer, so the
    // last figures stay until a later showing restarts it.
    event->ignore();
}

} // namespace morvex
