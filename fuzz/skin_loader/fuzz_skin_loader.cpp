// A whole folder skin loaded as the player loads a skin the user picked: the input is a small
// bundle of the skin's files (see fuzz_skin_bundle.h), written to a fresh folder, and loaded with
// the fallback to the built-in skin.
#include "fuzz/fuzz_skin_bundle.h"
#include "fuzz/fuzz_target.h"

#include "skin/skin_loader.h"

#include <QDir>

MORVEX_FUZZ_TARGET(skin_loader)
{
    using namespace morvex;
    fuzz::EnsureBuiltInSkin();
    fuzz::ForgetMessages();
    const QString folder = fuzz::ScratchFolder(QStringLiteral("skins/fuzzed"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    fuzz::WriteSkinBundle(folder,
                          QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (LoadSkinOrDefault(folder + QStringLiteral("morvexskin.ini")))
        fuzz::WalkSkinLayout();
    return 0;
}
