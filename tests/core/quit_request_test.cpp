// A quit asked for while a start-up box waits (the quit signal's path): the real message box
// closes, later boxes do not wait, and the program's quit runs once, after the start-up.
#include "core/core_hooks.h"
#include "core/qt_ui_service.h"
#include "core/quit_request.h"
#include "core/quit_signals.h"
#include "core/ui_service.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

using namespace morvex;

TEST(QuitRequest, SignalDuringAStartUpBoxClosesItAndQuitsOnceAfterTheStartUp)
{
    ScopedUiService ui(std::make_unique<QtUiService>());
    int quits = 0;
    QStringList steps;
    CoreHooks.QuitProgram = [&] {
        ++quits;
        steps << "quit";
    };
    QuitSignals quitSignals(RequestProgramQuit);
    ASSERT_EQ(QuitSignals::Installed(), &quitSignals);
    BeginStartUp();

    // The box's own loop delivers the signal.
    QTimer raiser;
    raiser.setSingleShot(true);
    QObject::connect(&raiser, &QTimer::timeout, [] { ::raise(SIGTERM); });
    raiser.start(50);
    QElapsedTimer shown;
    shown.start();
    ShowMessage(QStringLiteral("Loading Playlist Failed..."));
    EXPECT_LT(shown.elapsed(), 5000);
    steps << "first box";
    EXPECT_TRUE(ProgramQuitHeld());
    EXPECT_EQ(quits, 0); // never inside the start-up

    // A later box answers at once; one that waited would be rejected here, too late.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            box->done(QMessageBox::Yes);
    });
    // Only a box that waited is answered Yes by the rescue: Cancel shows it returned at once.
    rescue.start(3000);
    EXPECT_EQ(MessageDlg(QStringLiteral("Later"), MessageIcon::Question, mbYes | mbNo), mbCancel);
    rescue.stop();
    steps << "second box";
    ::raise(SIGINT); // a second signal adds nothing
    QCoreApplication::processEvents();

    EndStartUp();
    EXPECT_EQ(quits, 0); // it waits for the event loop
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(0); });
    stop.start(200);
    QCoreApplication::exec();
    EXPECT_EQ(steps, QStringList({"first box", "second box", "quit"}));
    EXPECT_FALSE(StartUpRunning());

    // Outside the start-up a request quits at once.
    RequestProgramQuit();
    EXPECT_EQ(quits, 2);
    EXPECT_TRUE(DialogsAnsweredAtOnce()); // the program is ending
    CoreHooks.QuitProgram = nullptr;
    BeginStartUp(); // the next program starts afresh
    EndStartUp();
    EXPECT_FALSE(DialogsAnsweredAtOnce());
}
