// Peak resident memory of an operation; see peak_memory.h.
#include "tests/support/peak_memory.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace morvex::test {

namespace {

// Set in the process that measures.
constexpr char kMeasuringVariable[] = "MORVEX_TEST_MEASURES_PEAK";

// A "Vm...:" line of /proc/self/status in KiB; -1 when missing.
long StatusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

long PeakResidentGrowthKb(const std::function<void()>& work)
{
    // "5" sets the peak back to the resident memory of the moment.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // The result is -1 when the reset cannot be written, because the rise would otherwise be
    // measured from an older, higher peak.
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return -1;
    clear.close();
    // The resident size is read right after the reset, so it matches the new peak. For example,
    // 50000 KiB here and a peak of 80000 KiB after `work` gives 30000.
    const long before = StatusKb("VmRSS:");
    work();
    const long peak = StatusKb("VmHWM:");
    return before < 0 || peak < 0 ? -1 : peak - before;
}

void ExpectPeakGrowthBelow(long limitMb, const std::function<void()>& work)
{
    // In the child process started below, the variable is set, so it measures here and returns
    // without starting another process.
    if (qEnvironmentVariableIsSet(kMeasuringVariable)) {
        const long grew = PeakResidentGrowthKb(work);
        ASSERT_GE(grew, 0) << "the peak resident memory cannot be read";
        // The limit is turned into KiB, and the message rounds down to whole MB. For example, a
        // rise of 3000 KiB against a limit of 2 prints "peak grew by 2 MB".
        EXPECT_LT(grew, limitMb * 1024) << "peak grew by " << grew / 1024 << " MB";
        return;
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kMeasuringVariable), QStringLiteral("1"));
    const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    // Any ASAN options already set are kept, and the new one is joined with ':'. For example,
    // "detect_leaks=1" becomes "detect_leaks=1:quarantine_size_mb=0".
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       options + (options.isEmpty() ? "" : ":") + QStringLiteral("quarantine_size_mb=0"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // /proc/self/exe is the running test program, and the filter "Suite.Name" keeps only the
    // current test.
    child.start(QStringLiteral("/proc/self/exe"),
                {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    ASSERT_TRUE(child.waitForStarted());
    // With -1 there is no time limit, so a child that hangs also holds up this test.
    child.waitForFinished(-1);
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // A zero exit code alone does not prove the test ran, since a filter matching nothing also
    // exits 0. So the child's summary must report one passed test.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

} // namespace morvex::test
