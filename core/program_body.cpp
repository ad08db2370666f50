// Start-up and shut-down of the player.
// (Placeholder body until the start-up sequence is written: it opens an empty main window.)
#include "core/program_body.h"

#include "core/application.h"

#include <QWidget>

namespace morvex {

int MainProgramBody(int argc, char** argv)
{
    Application app(argc, argv);
    QWidget window;
    window.show();
    return app.exec();
}

} // namespace morvex
