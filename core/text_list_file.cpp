// Line-per-entry list files; see text_list_file.h.
#include "core/text_list_file.h"

#include "core/atomic_file.h"

namespace morvex {

bool ReadTextFileLines(const QString& Path, QStringList& Lines)
{
    QByteArray bytes;
    if (!ReadWholeFile(Path, bytes) || bytes.contains('\0'))
        return false;
    Lines.clear();
    if (bytes.isEmpty())
        return true;
    const QList<QByteArray> parts = bytes.split('\n');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QByteArray line = parts[i];
        if (i == parts.size() - 1 && line.isEmpty())
            break; // the line break that ended the last line
        // Every carriage return at the end belongs to the line end ("\r\r\n" is what a double
        // conversion of line ends leaves): a line never ends in one, so what is written back
        // reads back the same.
        while (line.endsWith('\r'))
            line.chop(1);
        Lines << QString::fromUtf8(line);
    }
    return true;
}

bool WriteTextFileLines(const QString& Path, const QStringList& Lines)
{
    QByteArray bytes;
    for (const QString& line : Lines)
        bytes += line.toUtf8() + '\n';
    return WriteFileAtomically(Path, bytes);
}

void KeepLongListFile(const QString& Path, int LineCount, int Limit)
{
    if (LineCount <= Limit)
        return;
    QByteArray bytes;
    if (ReadWholeFile(Path, bytes))
        WriteFileAtomically(Path + QStringLiteral(".damaged"), bytes);
}

} // namespace morvex
