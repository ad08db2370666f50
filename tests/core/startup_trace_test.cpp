// The start-up trace: silent unless MORVEX_STARTUP_TRACE is "1"; when on, one line per step in
// the order of the steps, each with the time since the process started.
#include "core/startup_trace.h"

#include <QList>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace morvex;

namespace {

// Sets the variable (or removes it for a null value) and reads it, as the program body does;
// restores both on leaving.
class TraceVariable {
public:
    explicit TraceVariable(const QByteArray& value) : m_previous(qgetenv("MORVEX_STARTUP_TRACE"))
    {
        value.isNull() ? qunsetenv("MORVEX_STARTUP_TRACE") : qputenv("MORVEX_STARTUP_TRACE", value);
        ReadStartupTraceSetting();
        SetStartupTraceSink([this](const QByteArray& line) { lines << line; });
    }
    ~TraceVariable()
    {
        m_previous.isNull() ? qunsetenv("MORVEX_STARTUP_TRACE") : qputenv("MORVEX_STARTUP_TRACE", m_previous);
        ReadStartupTraceSetting();
        SetStartupTraceSink({});
    }
    QList<QByteArray> lines;

private:
    QByteArray m_previous;
};

} // namespace

TEST(StartupTrace, OnlyTheValueOneSwitchesItOn)
{
    for (const auto& [value, on] : {std::pair{QByteArray(), false},
                                    {QByteArray("0"), false},
                                    {QByteArray(""), false},
                                    {QByteArray("yes"), false},
                                    {QByteArray("1"), true}}) {
        TraceVariable trace(value);
        TraceStartupStep("application object");
        EXPECT_EQ(StartupTraceEnabled(), on) << value.constData();
        EXPECT_EQ(trace.lines.size(), on ? 1 : 0) << value.constData();
    }
}

TEST(StartupTrace, LinesComeInTheStepsOrderWithTimesSinceTheProcessStarted)
{
    TraceVariable trace("1");
    TraceStartupStep("settings read");
    TraceStartupStep("skin loaded");
    ASSERT_EQ(trace.lines.size(), 2);
    static const QRegularExpression format(
        QStringLiteral("^startup-trace (\\d+\\.\\d) ms \\(cpu (\\d+\\.\\d) ms\\) (.+)\\n$"));
    double previous = 0;
    const QStringList steps = {"settings read", "skin loaded"};
    for (int i = 0; i < 2; ++i) {
        const auto match = format.match(QString::fromUtf8(trace.lines[i]));
        ASSERT_TRUE(match.hasMatch()) << trace.lines[i].constData();
        EXPECT_EQ(match.captured(3), steps[i]);
        const double ms = match.captured(1).toDouble();
        EXPECT_GE(ms, previous);
        previous = ms;
    }
    // Counted from this process's start, not from the machine's: a test program is younger
    // than its ten-minute limit (the start time read wrongly gives the time since boot, or less
    // than nothing).
    EXPECT_GT(MillisecondsSinceProcessStart(), 0.0);
    EXPECT_LT(MillisecondsSinceProcessStart(), 600000.0);
}
