// The three text inis of a skin (main window, playlist, library): colours, fonts, styles and
// row heights read by their own readers from the same input.
#include "fuzz/fuzz_target.h"

#include "skin/skin_description_file.h"
#include "skin/skin_text_settings.h"

MORVEX_FUZZ_TARGET(skin_text_ini)
{
    using namespace morvex;
    const QString folder = fuzz::ScratchFolder(QStringLiteral("skin_text_ini"));
    fuzz::WriteFileIn(folder, QStringLiteral("Text.ini"), data, size);
    using Reader = void (*)(const QString&, const QString&, bool);
    for (Reader read :
         {Reader(&ReadDeckTextSettings), Reader(&ReadPlaylistTextSettings), Reader(&ReadDatabaseTextSettings)}) {
        try {
            read(folder, QStringLiteral("Text.ini"), true);
        } catch (const SkinConversionError&) {
        }
    }
    return 0;
}
