// Media-type detection and archive-path splitting; see media_type.h.
#include "engine/media_type.h"

#include "core/internet_address.h"
#include "core/text_utils.h"
#include "engine/supported_file_types.h"

namespace morvex {

namespace {

// Where a path runs through an archive: the first row of the archive type whose extension
// (ignoring case) is a whole path component's end - followed by "/", or ending the path (the
// archive itself). Only a whole component counts: "/m/best.zip.hits/a.mp3" and "/m/a.zip3" are
// no archives. `archiveEnd` is the length of the archive's path within the path.
struct ArchivePlace {
    const TSupportedFileTypeStructure* row = nullptr;
    qsizetype archiveEnd = 0;
};

ArchivePlace FindArchivePlace(const QString& path)
{
    for (const auto& row : MORVEX_AUDIOVIDEO_API_SupportedFileTypes) {
        if (!row || row->MediaType != MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES || row->Extension.isEmpty())
            continue;
        // The search ignores case letter by letter in the original text: an upper-cased copy
        // can differ in length ("ß" becomes "SS"), so its positions would cut the original
        // in the wrong place.
        const qsizetype inner = path.indexOf(row->Extension + u'/', 0, Qt::CaseInsensitive);
        if (inner >= 0)
            return {row.get(), inner + row->Extension.size()};
        if (path.endsWith(row->Extension, Qt::CaseInsensitive))
            return {row.get(), path.size()};
    }
    return {};
}

} // namespace

MORVEX_AUDIOVIDEO_API_MediaFileType IsInsideCompressedFile(const QString& FileName)
{
    return FindArchivePlace(FileName).row ? MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES
                                          : MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE;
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

void SplitCompressedFilePath(const QString& Path, QString& ArchivePath, QString& MemberPath, QString& ArchiveExtension)
{
    ArchivePath.clear();
    MemberPath.clear();
    ArchiveExtension.clear();
    const ArchivePlace place = FindArchivePlace(Path);
    if (!place.row)
        return;
    ArchiveExtension = place.row->Extension;
    ArchivePath = Path.left(place.archiveEnd);
    MemberPath = Path.mid(place.archiveEnd + 1);
}

} // namespace morvex
