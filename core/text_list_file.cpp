// Line-per-entry list files; see text_list_file.h.
#include "core/text_list_file.h"

#include "core/atomic_file.h"
#include "core/byte_strings.h"
#include "core/damaged_file.h"
#include "core/regular_file_reading.h"
#include "core/ui_service.h"

#include <cstring>

namespace morvex {

namespace {

// Splits the bytes into lines, calling `line(start, length)` for each, and gives false at a
// line longer than kMaxListLineBytes. A run of carriage returns before a LF is one line end
// ("\r\r\n" is what a double conversion of line ends leaves); any other CR ends a line by
// itself. A line end after the last line starts no line of its own.
template <typename LineFunction>
bool SplitLines(const QByteArray& bytes, LineFunction&& line)
{
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        if (end - start > kMaxListLineBytes)
            return false;
        line(start, end - start);
        if (end == size)
            break;
        qsizetype next = end;
        while (next < size && data[next] == '\r')
            ++next;
        start = next < size && data[next] == '\n' ? next + 1 : end + 1;
    }
    return true;
}

} // namespace

qint64 MaxListFileBytes(qsizetype lines)
{
    return qint64(lines) * (kMaxListLineBytes + 2);
}

ListFileContent ReadListFile(const QString& path, qsizetype limit)
{
    ListFileContent content;
    QByteArray bytes;
    const FileReading reading = ReadRegularFile(path, bytes, MaxListFileBytes(limit));
    if (reading == FileReading::Missing || reading == FileReading::NotRegularFile)
        return content;
    content.status = ListFileContent::Status::Damaged;
    if (reading != FileReading::Read || std::memchr(bytes.constData(), '\0', size_t(bytes.size())))
        return content;
    const bool whole = SplitLines(bytes, [&](qsizetype start, qsizetype length) {
        if (content.lineCount++ < limit)
            content.lines << StringFromBytes(QByteArrayView(bytes.constData() + start, length));
    });
    if (!whole) {
        content.lines.clear();
        content.lineCount = 0;
        return content;
    }
    content.status = ListFileContent::Status::Read;
    return content;
}

std::optional<QStringList> LoadListFile(const QString& path, int limit, const ListFileTexts& texts)
{
    ListFileContent content = ReadListFile(path, limit);
    switch (content.status) {
    case ListFileContent::Status::Missing: ShowMessage(texts.damaged); return std::nullopt;
    case ListFileContent::Status::Damaged:
        // The defaults are saved over it later.
        ReportDamagedFile(texts.damaged, path);
        return std::nullopt;
    case ListFileContent::Status::Read: break;
    }
    // The next save writes only what the list holds.
    if (content.lineCount > limit)
        ReportDamagedFile(texts.tooLong, path);
    return std::move(content.lines);
}

bool SaveListFile(const QString& path, const QStringList& lines)
{
    const ListFileContent now = ReadListFile(path, lines.size());
    if (now.status == ListFileContent::Status::Read && now.lineCount == lines.size() && now.lines == lines)
        return true;
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += BytesFromString(line) + '\n';
    return WriteFileAtomically(path, bytes);
}

} // namespace morvex
