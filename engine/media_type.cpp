// Media-type detection and archive-path splitting; see media_type.h.
#include "engine/media_type.h"

#include "core/internet_address.h"
#include "core/pascal_string.h"
#include "core/text_utils.h"
#include "engine/supported_file_types.h"

namespace morvex {

MORVEX_AUDIOVIDEO_API_MediaFileType IsInsideCompressedFile(const QString& FileName)
{
    for (const auto& row : MORVEX_AUDIOVIDEO_API_SupportedFileTypes) {
        if (!row || row->MediaType != MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES || row->Extension.isEmpty())
            continue;
        // Only a whole path component counts: "/m/best.zip.hits/a.mp3" is no archive member.
        if (FileName.endsWith(row->Extension, Qt::CaseInsensitive)
            || FileName.contains(row->Extension + u'/', Qt::CaseInsensitive))
            return MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES;
    }
    return MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE;
}

MORVEX_AUDIOVIDEO_API_MediaFileType GetMediaFileType(const QString& FileName)
{
    if (IsURL(FileName))
        return MORVEX_AUDIOVIDEO_API_mtShoutcastStream;
    if (IsInsideCompressedFile(FileName) == MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES)
        return MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES;

    QString ext = ExtractFileExt(FileName).toUpper();
    if (ext == QLatin1String(".TEMP"))
        ext = ExtractFileExt(FileName.left(FileName.size() - ext.size())).toUpper();

    auto& table = MORVEX_AUDIOVIDEO_API_SupportedFileTypes;
    // Written only when the CD playback method changed: the playlist's tag reader detects types
    // on its worker thread too, and a value that stays the same must not be rewritten under it.
    const auto cdType = MORVEX_AUDIOVIDEO_API_CDPlaybackMethod == 1 ? MORVEX_AUDIOVIDEO_API_mtCDAnalogTrack
                                                                    : MORVEX_AUDIOVIDEO_API_mtCDTrack;
    if (!table.empty() && table[0] && table[0]->MediaType != cdType)
        table[0]->MediaType = cdType;
    if (!ext.isEmpty()) {
        for (const auto& row : table)
            if (row && row->Extension.compare(ext, Qt::CaseInsensitive) == 0)
                return row->MediaType;
    }
    if (MORVEX_AUDIOVIDEO_API_IsVideoFile(FileName))
        return MORVEX_AUDIOVIDEO_API_mtVIDEOStream;
    return MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE;
}

// The positions follow the 1-based formulas the archive helpers were written against: when the
// extension occurs without a separator after it, the place found is 0 and the same formulas
// still give the outputs. The search ignores case letter by letter in the original text: an
// upper-cased copy can differ in length ("ß" becomes "SS"), so its positions would cut the
// original in the wrong place.
void SplitCompressedFilePath(const QString& Path, QString& ArchivePath, QString& MemberPath,
                             QString& ArchiveExtension)
{
    ArchivePath.clear();
    MemberPath.clear();
    ArchiveExtension.clear();
    for (const auto& row : MORVEX_AUDIOVIDEO_API_SupportedFileTypes) {
        if (!ArchiveExtension.isEmpty())
            break;
        if (!row || row->MediaType != MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES || row->Extension.isEmpty())
            continue;
        if (!Path.contains(row->Extension, Qt::CaseInsensitive))
            continue;
        ArchiveExtension = row->Extension;
        const QString d = row->Extension + u'/';
        const int64_t p = Path.indexOf(d, 0, Qt::CaseInsensitive) + 1;
        ArchivePath = pascal::Copy(Path, 1, p + d.size() - 2);
        if (ArchivePath.endsWith(u'/'))
            ArchivePath.chop(1);
        MemberPath = pascal::Copy(Path, p + d.size(), Path.size());
    }
}

} // namespace morvex
