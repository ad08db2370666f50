// A skin's morvexskin.ini: the control lines and parameters read into the control table and
// checked, the window and panel sets built, and the window layouts the windows would take.
#include "fuzz/fuzz_target.h"

#include "skin/skin_description_file.h"
#include "skin/skin_files.h"
#include "skin/skin_window_layout.h"

MORVEX_FUZZ_TARGET(skin_description)
{
    using namespace morvex;
    const QString folder = fuzz::ScratchFolder(QStringLiteral("skin_description"));
    fuzz::WriteFileIn(folder, QStringLiteral("morvexskin.ini"), data, size);
    try {
        LoadSkinControlTable(folder, QStringLiteral("morvexskin.ini"), true, VelmoraAudioPlayerSkinType);
    } catch (const SkinConversionError&) {
        return 0;
    }
    fuzz::WalkSkinLayout();
    return 0;
}
