// Media types of file names and addresses, and archive paths split into the archive and its
// member, with the built-in file types and an archive type in the table. The split must agree
// with the archive test: a path is split exactly when it counts as inside an archive.
#include "fuzz/fuzz_target.h"

#include "core/internet_address.h"
#include "engine/media_type.h"
#include "engine/supported_file_types.h"

#include <cstdlib>

MORVEX_FUZZ_TARGET(media_type)
{
    using namespace morvex;
    static const bool table = [] {
        RegisterBuiltInStreamTypes();
        RegisterModuleTypes();
        AddSupportedFileType(QStringLiteral(".zip"), MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES,
                             QStringLiteral("libvxinput_zip.so"), QStringLiteral("1"), QStringLiteral("Zip archives"));
        return true;
    }();
    (void)table;
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    IsURL(name);
    GetMediaFileType(name);
    QString archive, member, extension;
    SplitCompressedFilePath(name, archive, member, extension);
    const bool inside = IsInsideCompressedFile(name) == MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES;
    if (inside == extension.isEmpty())
        std::abort();
    return 0;
}
