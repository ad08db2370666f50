// Reading a skin's files from its folder or from the built-in skin.
#include "skin/skin_files.h"

#include "core/bmp_files.h"
#include "core/pascal_string.h"
#include "core/program_paths.h"
#include "core/regular_file_reading.h"
#include "skin/builtin_resources.h"
#include "skin/default_skin_files.h"

#include <QFileInfo>

namespace morvex {
namespace {

QString BaseName(const QString& fileName)
{
    // completeBaseName drops only the last suffix ("a.b.bmp" gives "a.b"); built-in resources are
    // looked up by that name.
    return QFileInfo(fileName).completeBaseName();
}

QString WithDelimiter(const QString& path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

QString WithoutTrailingDelimiter(QString path)
{
    if (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QStringList SplitLines(const QByteArray& bytes)
{
    // Converting CRLF before lone CR keeps "a\r\nb" as two lines instead of three.
    QString text = QString::fromUtf8(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // A final line break does not add an empty last line; empty input gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Skin pictures are kept in one format, so every copy and pixel read treats them alike.
QImage Normalised(const QImage& image)
{
    // A null image stays null instead of being converted.
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

SkinType GetSkinType(const QString& Name)
{
    // The suffix is tested first and case-insensitively, so "blue.vxs" is a compressed skin even
    // if the name also contains morvexskin.ini.
    if (QFileInfo(Name).suffix().compare(QLatin1String("VXS"), Qt::CaseInsensitive) == 0)
        return VelmoraAudioPlayerCompressedSkinType;
    // Both sides get a trailing delimiter, so the default name matches with or without one.
    if (WithDelimiter(Name) == WithDelimiter(DefaultSkinName))
        return VelmoraAudioPlayerSkinType;
    if (Name.contains(QLatin1String("morvexskin.ini"), Qt::CaseInsensitive))
        return VelmoraAudioPlayerSkinType;
    return AddonPluginSkinType;
}

IniFile OpenSkinIni(const QString& Folder, const QString& FileName, bool FromFolder)
{
    // The built-in resource is chosen by FileName's base name alone; Folder is not used.
    if (!FromFolder)
        return IniFile::FromBytes(BuiltInResource(BaseName(FileName)));
    return IniFile(WithDelimiter(Folder) + FileName);
}

bool LoadSkinTextFile(QStringList& Lines, const QString& Folder, const QString& FileName, bool FromFolder)
{
    QByteArray bytes;
    // A failed folder read falls back to the built-in text; false then means the built-in copy was
    // used, not that Lines is empty.
    if (FromFolder && ReadWholeFile(WithDelimiter(Folder) + FileName, bytes)) {
        Lines = SplitLines(bytes);
        return true;
    }
    Lines = SplitLines(BuiltInResource(BaseName(FileName)));
    return false;
}

bool LoadSkinBitmap(QImage& Bitmap, const QString& Folder, const QString& FileName, bool FromFolder)
{
    // Cleared first, so every failure path leaves a null image.
    Bitmap = QImage();
    if (FromFolder) {
        const QImage image = ReadBmpFile(WithDelimiter(Folder) + FileName);
        if (!image.isNull()) {
            Bitmap = Normalised(image);
            return true;
        }
    }
    const QString name = BaseName(FileName);
    const QByteArray* bytes = FindBuiltInResource(name);
    if (!bytes)
        return false;
    // The built-in skin's pictures were decoded when the program was built: used where they lie,
    // they cost the start no decoding and no fresh memory (fresh pages are dear on a start).
    Bitmap = DecodedDefaultSkinPicture(name, *bytes);
    // When no pre-decoded picture exists, the resource bytes are decoded here and normalised.
    if (Bitmap.isNull())
        Bitmap = Normalised(ReadBmpPicture(*bytes));
    return !Bitmap.isNull();
}

QString SkinPathToRelative(const QString& Path)
{
    if (Path == DefaultSkinName)
        return Path;
    // The first ProgramFolder().size() characters are dropped unchecked. For example, with
    // ProgramFolder() "/opt/p/" (7 characters), "/opt/p/Skins/Blue/" gives "Skins/Blue".
    return WithoutTrailingDelimiter(pascal::Copy(Path, ProgramFolder().size() + 1, Path.size()));
}

QString SkinPathToAbsolute(const QString& Name)
{
    if (Name == DefaultSkinName)
        return Name;
    return ProgramFolder() + Name;
}

QString PluginPathToRelative(const QString& Path, const QString& SubFolder)
{
    const QString base = WithDelimiter(ProgramFolder() + SubFolder);
    // base always ends with a delimiter, so its length also removes the separator before the
    // relative part.
    return WithoutTrailingDelimiter(pascal::Copy(Path, base.size() + 1, Path.size()));
}

QString PluginPathToAbsolute(const QString& Name, const QString& SubFolder)
{
    // Name's trailing delimiter is removed, so the result never ends with one.
    return WithDelimiter(ProgramFolder() + SubFolder) + WithoutTrailingDelimiter(Name);
}

} // namespace morvex
