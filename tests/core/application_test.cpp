// A fault escaping an event handler is shown and the program keeps running.
#include "core/application.h"
#include "tests/support/recording_ui_service.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
class ThrowingObject : public QObject {
protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("handler failed");
        return QObject::event(e);
    }
};
} // namespace

TEST(Application, ReportsExceptionsFromHandlersAndGoesOn)
{
    morvex::test::UiRecorder ui;
    // Test programs run on the program's own application object.
    ThrowingObject target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&target);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "handler failed");
    EXPECT_EQ(ui->messages[0].icon, morvex::MessageIcon::Error);

    EXPECT_TRUE(morvex::RunGuarded([] {}));
    EXPECT_FALSE(morvex::RunGuarded([] { throw 42; }));
    EXPECT_EQ(ui->messages.back().text, "Unknown exception");
}
