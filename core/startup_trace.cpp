// The start-up trace; see startup_trace.h.
#include "core/startup_trace.h"

#include <QEvent>
#include <QFile>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace morvex {

namespace {

bool g_enabled = false;
std::function<void(const QByteArray&)> g_sink;

// The process's start in milliseconds of the boot-time clock: field 22 of /proc/self/stat, in
// clock ticks since boot. The command name (field 2) may hold blanks: count from its ")".
double ProcessStartMilliseconds()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0)
        return 0;
    // After ")" come field 3 (state) onwards: the start time is the 20th of them.
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    if (fields.size() < 20)
        return 0;
    const long ticks = sysconf(_SC_CLK_TCK);
    return ticks > 0 ? fields[19].toDouble() * 1000.0 / static_cast<double>(ticks) : 0;
}

double BootClockMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Traces one event type of one object once, then removes itself.
class FirstEventTrace : public QObject {
public:
    FirstEventTrace(QObject& watched, QEvent::Type type, const char* step)
        : QObject(&watched), m_type(type), m_step(step)
    {
        watched.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == m_type) {
            TraceStartupStep(m_step);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QEvent::Type m_type;
    const char* m_step;
};

} // namespace

void ReadStartupTraceSetting()
{
    g_enabled = qgetenv("MORVEX_STARTUP_TRACE") == "1";
}

bool StartupTraceEnabled()
{
    return g_enabled;
}

double MillisecondsSinceProcessStart()
{
    static const double start = ProcessStartMilliseconds();
    return BootClockMilliseconds() - start;
}

void TraceStartupStep(const char* step)
{
    if (!g_enabled)
        return;
    // The processor time beside the clock time: on a busy machine the clock alone says little.
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const double cpuMs = static_cast<double>(cpu.tv_sec) * 1000.0 + static_cast<double>(cpu.tv_nsec) / 1e6;
    const QByteArray line = "startup-trace " + QByteArray::number(MillisecondsSinceProcessStart(), 'f', 1) + " ms (cpu "
                            + QByteArray::number(cpuMs, 'f', 1) + " ms) " + step + '\n';
    if (g_sink) {
        g_sink(line);
        return;
    }
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
}

void TraceFirstExposeAndPaint(QWidget& window, const char* exposedStep, const char* paintedStep)
{
    if (!g_enabled)
        return;
    // Called right after the window's show: its expose comes when the window system maps it.
    if (QWindow* handle = window.windowHandle())
        new FirstEventTrace(*handle, QEvent::Expose, exposedStep);
    new FirstEventTrace(window, QEvent::Paint, paintedStep);
}

void SetStartupTraceSink(std::function<void(const QByteArray& line)> sink)
{
    g_sink = std::move(sink);
}

} // namespace morvex
