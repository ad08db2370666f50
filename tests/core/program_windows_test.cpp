// The owner of the program's windows: it destroys what it still holds when it ends after the
// application object, as at the program's end; when it ends while the application object still
// exists, which happens only when the toolkit ends the process from inside its event loop (the
// display server went away), it leaves the windows to the process's end, since destroying them
// among the toolkit's half-destroyed objects crashed the program.
#include "core/program_windows.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace morvex {
namespace {

TEST(ProgramWindowOwner, DestroysItsWindowsLastCreatedFirstOnRequest)
{
    ProgramWindowOwner owner;
    QWidget* first = nullptr;
    QWidget* second = nullptr;
    owner.CreateForm(first);
    owner.CreateForm(second);
    QStringList order;
    QObject::connect(first, &QObject::destroyed, [&order] { order << "first"; });
    QObject::connect(second, &QObject::destroyed, [&order] { order << "second"; });
    owner.DestroyAll();
    EXPECT_EQ(order, QStringList({"second", "first"}));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
}

TEST(ProgramWindowOwner, EndingWhileTheApplicationExistsLeavesTheWindows)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    QWidget* window = nullptr;
    bool destroyed = false;
    {
        ProgramWindowOwner owner;
        owner.CreateForm(window);
        QObject::connect(window, &QObject::destroyed, [&destroyed] { destroyed = true; });
    }
    EXPECT_FALSE(destroyed);
    ASSERT_NE(window, nullptr);
    // What the process's end would take back.
    const std::unique_ptr<QWidget> left(window);
}

} // namespace
} // namespace morvex
