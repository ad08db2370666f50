// The stages of the quit signals' handling: early in the start a signal ends the program at
// once by its own action; held, it waits in the pipe and runs the request once delivered.
#include "core/quit_signals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>

using namespace morvex;

namespace {

void ProcessEventsFor(int milliseconds, const std::function<bool()>& done = {})
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds && !(done && done()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

TEST(QuitSignalsDeathTest, EarlyInTheStartASignalEndsTheProgramAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        EXPECT_EXIT(
            {
                bool ran = false;
                QuitSignals quit([&] { ran = true; }, QuitSignals::Stage::EndAtOnce);
                if (QuitSignals::Installed() == &quit)
                    ::raise(signal);
                ProcessEventsFor(200);
                std::exit(ran ? 1 : 2); // reached only when the signal did not end the program
            },
            testing::KilledBySignal(signal), "")
            << signal;
    }
}

TEST(QuitSignals, AHeldSignalRunsTheRequestOnceDelivered)
{
    int runs = 0;
    QuitSignals quit([&] { ++runs; }, QuitSignals::Stage::Hold);
    ASSERT_EQ(QuitSignals::Installed(), &quit);
    ::raise(SIGTERM);
    ::raise(SIGINT);
    ProcessEventsFor(200);
    EXPECT_EQ(runs, 0) << "held while the start goes on";
    EXPECT_TRUE(QuitSignals::Waiting()) << "long work looks at it";

    quit.SetStage(QuitSignals::Stage::Deliver);
    ProcessEventsFor(5000, [&] { return runs > 0; });
    ProcessEventsFor(100);
    EXPECT_EQ(runs, 1) << "the waiting signals run the request once";
    EXPECT_FALSE(QuitSignals::Waiting());
}
