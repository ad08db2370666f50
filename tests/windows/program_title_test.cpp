// The program's title, with the song that plays, is the main window's caption and nothing else's:
// a dialog opened while one song played must not keep that song in its caption.
#include "core/program_title.h"
#include "tests/windows/running_program.h"
#include "windows/equalizer_presets_form.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace morvex;

TEST(ProgramTitle, IsTheMainWindowsCaptionAndNoOtherWindows)
{
    test::RunningProgram program;
    const QString displayName = QApplication::applicationDisplayName();
    const QString presetsCaption = EqualizerPresetsForm->windowTitle();
    EXPECT_EQ(DeckForm->windowTitle(), ProgramTitle()) << "the start-up title";

    for (const QString& song : {QStringLiteral("One - Band"), QStringLiteral("Two - Band")}) {
        const QString title = QStringLiteral("Velmora Audio Player v4.0 (") + song + QStringLiteral(")     ");
        SetProgramTitle(title);
        EXPECT_EQ(DeckForm->windowTitle(), title);
        // The toolkit appends its application display name to every caption: it stays as it was.
        EXPECT_EQ(QApplication::applicationDisplayName(), displayName);
        EXPECT_EQ(EqualizerPresetsForm->windowTitle(), presetsCaption);
    }
}
