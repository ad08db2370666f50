// The local CD database import; see library_cddb_import.h.
#include "library/library_cddb_import.h"

#include "cddb/cddb_categories.h"
#include "cddb/cddb_charset.h"
#include "cddb/local_cddb.h"
#include "cddb/xmcd_text.h"
#include "core/program_paths.h"
#include "core/progress_dialog_forms.h"
#include "library/library_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>

namespace morvex {

namespace {

// The disc entry of one file; false when it is no readable xmcd entry. The file is read by
// its place in the folder listing, so a category folder in any case is read.
bool ReadDiscFile(const QFileInfo& file, TCDDBEntry& entry)
{
    // Anything that is not a regular file, or is larger than the local database accepts, is passed
    // over before it is opened.
    if (!file.isFile() || file.size() > kMaxLocalCDDBFileBytes)
        return false;
    QFile input(file.filePath());
    if (!input.open(QIODevice::ReadOnly))
        return false;
    // At most kMaxLocalCDDBFileBytes are read, so a file that grows after the size check is still
    // read only up to that limit.
    const QStringList lines = SplitXmcdLines(DecodeLocalCDDBText(input.read(kMaxLocalCDDBFileBytes)));
    // An xmcd entry starts with a line naming "xmcd" in any case; an empty file or any other first
    // line is not an entry.
    if (lines.isEmpty() || !lines.first().contains(QLatin1String("xmcd"), Qt::CaseInsensitive))
        return false;
    // The file's own name from the listing is handed to the parser along with the lines.
    ParseXmcdEntry(entry, lines, file.fileName());
    return true;
}

} // namespace

std::vector<TLibraryForSongsItem> ImportLocalCDDBFolder(const QString& Folder)
{
    std::vector<TLibraryForSongsItem> items;
    // Hidden and system files are listed too, sorted by name, so discs come in the order of their
    // ids.
    const QFileInfoList entries =
        QDir(Folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& file : entries) {
        // Only names that are disc ids are opened; other files in the category folder are skipped.
        if (!IsCDDBDiscID(file.fileName()))
            continue;
        TCDDBEntry entry;
        if (!ReadDiscFile(file, entry))
            continue;
        // Each track title gives one item, so a disc of 12 titles adds 12 items that all carry the
        // disc's artist, album, genre and year.
        for (int i = 0; i < entry.TrackTitles.size(); ++i) {
            TLibraryForSongsItem item;
            item.ArtistName = entry.CDArtist;
            item.AlbumName = entry.CDTitle;
            item.TitleName = entry.TrackTitles[i];
            item.TitleAlbumGenre = entry.CDGenre;
            item.TitleAlbumYear = entry.CDYear;
            // Track numbers count from 1 while the title index counts from 0.
            item.TitleCDIndex = i + 1;
            item.CDDB_ID = file.fileName();
            // The name is zero-padded to two digits: i = 0 gives "Track01.cda" and i = 11 gives
            // "Track12.cda"; a 100th track gives "Track100.cda".
            item.FullPathAndFilename = QStringLiteral("Track%1.cda").arg(i + 1, 2, 10, QLatin1Char('0'));
            items.push_back(std::move(item));
        }
    }
    return items;
}

std::vector<TLibraryForSongsItem> ImportLocalCDDBEntries(const QString& DatabaseFolder,
                                                         const LocalCDDBImportProgress& Progress)
{
    QString base = DatabaseFolder;
    // The folder names are appended directly, so the base needs exactly one trailing "/".
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    std::vector<TLibraryForSongsItem> items;
    const QStringList& categories = CDDBCategories();
    for (int i = 0; i < categories.size(); ++i) {
        // Each category is tried as an all-lower-case and as an all-upper-case folder, and the
        // tracks of both are appended in that order.
        for (const QString& name : {categories[i].toLower(), categories[i].toUpper()}) {
            std::vector<TLibraryForSongsItem> found = ImportLocalCDDBFolder(base + name);
            items.insert(items.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
        }
        // Progress runs once per category, after both folders are read, with the category's index;
        // a false return ends the loop, but the tracks already collected are still returned.
        if (Progress && !Progress(i, QStringLiteral("Accessing entry :") + QString::number(i)))
            break;
    }
    return items;
}

void ImportLocalCDDBIntoLibrary(QWidget* Owner)
{
    std::vector<TLibraryForSongsItem> items;
    {
        TProgressDialogForm dialog(Owner);
        dialog.setWindowTitle(QStringLiteral("Loading local freedb CD Entries"));
        // The range ends at the last category index, the last position the progress callback
        // reports.
        dialog.ProgressBar1->setRange(0, int(CDDBCategories().size()) - 1);
        dialog.show();
        // The callback moves the bar and reports the dialog's Cancel as a stop, so a cancel takes
        // effect only once the current category is finished.
        items = ImportLocalCDDBEntries(ProgramFolder() + QStringLiteral("localcddatabase"),
                                       [&dialog](int position, const QString& text) {
                                           dialog.UpdateProgressDialog(position, text);
                                           return !dialog.Cancelled;
                                       });
    }
    // The dialog's scope has ended, so the window is gone before the collected tracks reach the
    // library in one call.
    LibraryForAdding().AddAll(std::move(items));
}

} // namespace morvex
