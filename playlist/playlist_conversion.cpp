// Converting playlist rows; see playlist_conversion.h.
#include "playlist/playlist_conversion.h"

#include "core/file_deletion.h"
#include "core/progress_dialog_forms.h"
#include "core/settings_records.h"
#include "core/ui_service.h"
#include "engine/bass_engine_cd_paths.h"
#include "engine/encoder_list.h"
#include "engine/media_type.h"
#include "playlist/play_routine.h"
#include "playlist/playlist_cd_lookup.h"
#include "skin/song_title_templates.h"

#include <QApplication>
#include <QProgressBar>
#include <vector>

namespace morvex {

namespace {

// Read by PlaylistConversionRunning and checked at the start of ConvertSelectedPlaylistRows, so a
// second call made while the converter still handles window events returns at once.
bool g_running = false;

// Sets the flag for exactly its own lifetime, so the flag drops even when the loop is left by an
// exception; copying is deleted so that a copy cannot clear the flag while the run still goes on.
struct RunningScope {
    RunningScope() { g_running = true; }
    ~RunningScope() { g_running = false; }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;
};

// Appends "/" only when it is missing: "C:/out" becomes "C:/out/", and "C:/out/" stays as it is.
QString WithDelimiter(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool IsArchiveMember(const QString& path)
{
    return GetMediaFileType(path) == MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES;
}

} // namespace

// Fills the parts every row shares from the options and the row's tags, then picks the source,
// output name and folder flags by the kind of path, testing CD track first, then archive member,
// then plain file.
PlaylistConversionJob MakeConversionJob(const TPlayListBoxItem& Item, const QString& MemberCopy)
{
    PlaylistConversionJob job;
    const QString& path = Item.FullPathAndFilename;
    job.DestFolder = WithDelimiter(Options_RecordingOutputDir.Value);
    job.EncoderIndex = Options_LastUsedEncoder.Value;
    job.Tags.Title = Item.TitleName;
    job.Tags.Artist = Item.ArtistName;
    job.Tags.Album = Item.AlbumName;
    job.Tags.Genre = Item.TitleAlbumGenre;
    job.Tags.Year = Item.TitleAlbumYear;
    // A file row holds its tag's track number (0: none); a CD track's number is in its name.
    if (Item.TitleCDIndex > 0)
        job.Tags.Track = QString::number(Item.TitleCDIndex);
    QString label = QStringLiteral("Source file: ");
    if (IsCDTrackPath(path)) {
        // The index from the name counts from zero, so "Track00.CDA" gives Track "1"; it is
        // widened before adding one so the sum cannot overflow, and a negative index clears the
        // number the row's TitleCDIndex may have set.
        const int32_t index = CDTrackIndexFromPath(path);
        job.Tags.Track = index >= 0 ? QString::number(int64_t(index) + 1) : QString();
        job.Source = path;
        const SongTitleFields fields{Item.TitleName,      Item.ArtistName,      Item.AlbumName,
                                     Item.TitleAlbumYear, Item.TitleAlbumGenre, path,
                                     Item.TitleCDIndex};
        FormatTitleTemplate(fields, Options_CDTracksFormatting.Value, job.OutputName);
        job.UseDestFolder = true;
        job.KeepSourceFolders = true;
    } else if (IsArchiveMember(path)) {
        // The unpacked copy is both the file read and the name the output is made from, and it
        // always goes to the output folder.
        job.Source = job.OutputName = MemberCopy;
        job.UseDestFolder = true;
    } else {
        job.Source = job.OutputName = path;
        // Only for a plain file does the option decide whether the output folder is used.
        job.UseDestFolder = Options_EncoderConvertUseOutputDir.Value;
        label = QStringLiteral("Source File: ");
    }
    job.SourceText = label + job.Source;
    job.DestDirText = QStringLiteral("Dest Dir : ") + job.DestFolder;
    return job;
}

bool PlaylistConversionRunning()
{
    return g_running;
}

void ConvertSelectedPlaylistRows(const PlaylistModel& List, const PlaylistRowConverter& Converter)
{
    if (g_running || !Converter)
        return;
    std::vector<TPlayListBoxItem> rows;
    for (int row = 0; row < List.Count(); ++row)
        if (List.IsSelected(row))
            rows.push_back(List.Item(row));
    // No run starts, and the flag is not set, when nothing is selected.
    if (rows.empty()) {
        ShowMessage(QStringLiteral("Please Select a CD Track"));
        return;
    }
    RunningScope running;
    const QString unpackFolder = UnpackedMembersFolder() + QStringLiteral("info/");
    for (const TPlayListBoxItem& item : rows) {
        QString memberCopy;
        // A path that counts as both an archive member and a CD track is handled as a CD track and
        // is not unpacked.
        if (IsArchiveMember(item.FullPathAndFilename) && !IsCDTrackPath(item.FullPathAndFilename)) {
            memberCopy = UnpackArchiveMember(item.FullPathAndFilename, unpackFolder);
            if (memberCopy.isEmpty())
                continue; // no plain member name: nothing to convert
        }
        // The unpacked copy is deleted only after the converter returns; an empty memberCopy means
        // the row was not unpacked.
        Converter(MakeConversionJob(item, memberCopy));
        if (!memberCopy.isEmpty())
            DeleteFileIfExists(memberCopy);
    }
}

void ConvertWithEngine(const PlaylistConversionJob& Job)
{
    const EncoderStructure* encoder = EncoderAt(Job.EncoderIndex);
    TProgressDialogEnhancedForm dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Converting File: "));
    dialog.ProgressBar1->setRange(0, 100);
    // SourceText always starts with a label ending in ": ", so "Source file: C:/a.mp3" gives colon
    // 11, the label "Source file: " and the path "C:/a.mp3".
    const qsizetype colon = Job.SourceText.indexOf(QLatin1String(": "));
    dialog.UpdateProgressDialogEnhanced(0, Job.SourceText.left(colon + 2), Job.SourceText.mid(colon + 2),
                                        QStringLiteral("Encoder : "), encoder ? encoder->EncName : QString(),
                                        QStringLiteral("Dest Dir : "), Job.DestFolder);
    dialog.show();
    // The dialog is a local, so it lives exactly as long as this call.
    MORVEX_AUDIOVIDEO_API_ConvertFile(Job.Source, Job.OutputName, Job.DestFolder, Job.UseDestFolder, Job.EncoderIndex,
                                      dialog.ProgressBar1, Job.KeepSourceFolders, Job.Tags, dialog.Cancelled);
}

} // namespace morvex
