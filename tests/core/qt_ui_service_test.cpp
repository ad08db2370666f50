// The real message boxes of the user-interface service: the caption a box carries.
#include "core/program_identity.h"
#include "core/program_title.h"
#include "core/qt_ui_service.h"
#include "core/ui_service.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

using namespace morvex;

namespace {

struct ShownBox {
    QString caption;
    QWidget* owner = nullptr;
};

// Shows the box and closes it from its own loop; what it was like.
ShownBox ShowBox(const MessageRequest& request, QWidget* under = nullptr)
{
    ShownBox shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (box && box != under) {
            shown = {box->windowTitle(), box->parentWidget()};
            box->done(QDialog::Rejected);
        }
    });
    closer.start(20);
    Ui().Message(request);
    return shown;
}

} // namespace

TEST(QtUiService, BoxWithoutCaptionTakesTheProgramsNameNotTheScrollingTitle)
{
    ScopedUiService ui(std::make_unique<QtUiService>());
    SetProgramTitle(QStringLiteral("3. Band - Song *** "));
    MessageRequest request;
    request.text = QStringLiteral("Please Select a CD Track");
    EXPECT_EQ(ShowBox(request).caption, QString::fromLatin1(ProgramProductName));
    request.caption = QStringLiteral("Error");
    EXPECT_EQ(ShowBox(request).caption, QStringLiteral("Error"));
    SetProgramTitle(QString());
}

// An error of a conversion names the main window as owner while the progress window is up:
// the box opens above the progress window, which keeps its place above the main window.
TEST(QtUiService, BoxDuringAProgressWindowBelongsToIt)
{
    ScopedUiService ui(std::make_unique<QtUiService>());
    QWidget main;
    main.show();
    QDialog progress(&main);
    progress.setWindowModality(Qt::WindowModal);
    progress.show();
    MessageRequest request;
    request.text = QStringLiteral("Could not write /out/x.wav");
    request.owner = &main;
    EXPECT_EQ(ShowBox(request, &progress).owner, &progress);
    progress.hide();
    EXPECT_EQ(ShowBox(request).owner, &main);
}
