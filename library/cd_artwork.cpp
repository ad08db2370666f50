// Album artwork; see cd_artwork.h.
#include "core/bmp_files.h"
#include "library/cd_artwork.h"

#include "core/atomic_file.h"
#include "core/regular_file_reading.h"
#include "core/ui_service.h"
#include "library/library_artwork.h"
#include "plugins/archive_helpers.h"
#include "plugins/now_playing_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace morvex {

namespace {

const char* const kArtworkExtensions[] = {".JPG", ".PNG", ".BMP"};

QString FolderOf(const QString& fileName)
{
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : fileName.left(slash + 1);
}

// The file name without its extension (a dot inside a folder name is no extension).
QString WithoutExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > fileName.lastIndexOf(QLatin1Char('/')) ? fileName.left(dot) : fileName;
}

QString ExtensionOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > fileName.lastIndexOf(QLatin1Char('/')) ? fileName.mid(dot) : QString();
}

// A copy that keeps the source's file time. The old picture is replaced only by a whole copy:
// the bytes go to a temporary name in the target's folder, which is renamed over the target.
bool CopyPicture(const QString& source, const QString& target)
{
    QByteArray bytes;
    if (!ReadWholeFile(source, bytes) || !WriteFileAtomically(target, bytes))
        return false;
    QFile copied(target);
    if (copied.open(QIODevice::ReadWrite))
        copied.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
    return true;
}

} // namespace

void MakeArtworkBaseName(const QString& FileName, const QString& Artist, const QString& Album, QString& Base)
{
    if (Artist.isEmpty() || Album.isEmpty())
        Base = WithoutExtension(FileName);
    else
        Base = FolderOf(FileName) + ArtworkNamePart(Artist) + QStringLiteral(" - ") + ArtworkNamePart(Album);
}

void FindArtworkFile(const QString& FileName, const QString& Artist, const QString& Album, QString& Found)
{
    QString base;
    MakeArtworkBaseName(FileName, Artist, Album, base);
    Found.clear();
    QStringList others; // the folder's files, listed once when a mixed spelling is looked for
    bool listed = false;
    for (const char* extension : kArtworkExtensions) {
        const QString upper = QString::fromLatin1(extension);
        for (const QString& name : {base + upper.toLower(), base + upper}) {
            if (QFileInfo(name).isFile())
                Found = name;
        }
        if (!Found.isEmpty())
            return;
        // A picture installed as "….Png" keeps the extension as written; it is found too.
        if (!listed) {
            others = QDir(FolderOf(base)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
            listed = true;
        }
        const QString wanted = base.mid(FolderOf(base).size()) + upper;
        for (const QString& other : others) {
            if (other.compare(wanted, Qt::CaseInsensitive) == 0) {
                Found = FolderOf(base) + other;
                return;
            }
        }
    }
}

bool IsArtworkExtension(const QString& FileName)
{
    const QString extension = ExtensionOf(FileName).toUpper();
    for (const char* known : kArtworkExtensions)
        if (extension == QLatin1String(known))
            return true;
    return false;
}

bool LoadArtworkImage(const QString& FileName, QImage& Picture)
{
    Picture = QImage();
    if (FileName.isEmpty() || !QFileInfo(FileName).isFile())
        return false;
    if (Picture.load(FileName))
        return true;
    return LoadPictureViaInputPlugin(FileName, Picture);
}

bool LoadArtworkPicture(const QString& FileName, const QString& Artist, const QString& Album,
                        const QString& DefaultFile, QImage& Picture)
{
    QString found;
    FindArtworkFile(FileName, Artist, Album, found);
    const bool own = !found.isEmpty();
    if (!own) {
        found = DefaultFile;
        // The program's own default picture is written when it is first shown, not at every
        // start of a fresh program folder.
        if (found == DefaultArtworkFileName)
            EnsureDefaultArtworkFile(found);
    }
    Picture = QImage();
    if (!found.isEmpty())
        LoadArtworkImage(found, Picture); // a picture that cannot be read leaves the image empty
    return own;
}

bool ShowArtwork(const QString& FileName, const QString& Artist, const QString& Album, QLabel* Image)
{
    QImage picture;
    const bool own = LoadArtworkPicture(FileName, Artist, Album, DefaultArtworkFileName, picture);
    if (Image) {
        Image->clear();
        if (!picture.isNull()) {
            // The picture fills its frame as far as its proportions allow.
            QPixmap pixmap = QPixmap::fromImage(picture);
            const QSize room = Image->contentsRect().size();
            if (!Image->hasScaledContents() && !room.isEmpty())
                pixmap = pixmap.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            Image->setPixmap(pixmap);
        }
    }
    return own;
}

void InstallArtwork(const QString& FileName, const QString& Artist, const QString& Album, QLabel* Image,
                    const QString& DroppedFile, bool AskForFile)
{
    QString base;
    MakeArtworkBaseName(FileName, Artist, Album, base);
    QString source = DroppedFile;
    if (AskForFile) {
        FileDialogRequest request;
        request.kind = FileDialogRequest::Kind::Open;
        request.initialDir = FolderOf(base);
        request.filter = QStringLiteral(
            "All supported image files (*.jpg;*.png;*.bmp)|*.jpg;*.JPG;*.png;*.PNG;*.bmp;*.BMP|"
            "Joint Photographic Experts Group Image (*.jpg)|*.jpg;*.JPG|"
            "Portable Network Graphics Image (*.png)|*.png;*.PNG|Bitmap Files (*.bmp)|*.bmp;*.BMP");
        request.filterIndex = 1;
        const std::optional<FileDialogResult> chosen = Ui().FileDialog(request);
        source = chosen && !chosen->files.isEmpty() ? chosen->files.first() : QString();
    }
    if (source.isEmpty())
        return;
    if (!IsArtworkExtension(source)) {
        ShowMessage(QStringLiteral("Unsupported artwork file type"));
        return;
    }
    const QString target = base + ExtensionOf(source);
    bool copy = true;
    if (QFileInfo::exists(target)) {
        copy = MessageDlg(QStringLiteral("Artwork File ") + target + QStringLiteral(" exists") + QLatin1Char('\r')
                              + QStringLiteral("Would you like to replace it?"),
                          MessageIcon::Question, mbYes | mbNo)
               == mbYes;
    }
    // A picture copied onto itself is already in place.
    const bool same =
        QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath() && QFileInfo::exists(target);
    if (copy && !same && !CopyPicture(source, target))
        ShowMessage(QStringLiteral("Installation of Artwork Image:") + QLatin1Char('\r') + source + QLatin1Char('\r')
                    + QStringLiteral("Failed"));
    ShowArtwork(FileName, Artist, Album, Image);
    // Whatever was copied, what the now-playing record said of the artwork is old now.
    PlayerApiShare.ShareClearRequest = true;
}

void EnsureDefaultArtworkFile(const QString& FileName)
{
    if (FileName.isEmpty() || QFileInfo::exists(FileName) || !QDir().mkpath(FolderOf(FileName)))
        return;
    // A plain disc on a dark ground, drawn without fonts.
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(QColor(48, 48, 48));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 200, 0), 3));
    painter.setBrush(QColor(72, 72, 72));
    painter.drawEllipse(QPointF(100, 100), 70, 70);
    painter.setBrush(QColor(48, 48, 48));
    painter.drawEllipse(QPointF(100, 100), 14, 14);
    painter.end();
    QFile file(FileName);
    if (file.open(QIODevice::WriteOnly))
        file.write(BmpFileBytes(picture));
}

} // namespace morvex
