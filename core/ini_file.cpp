// Round-tripping ini reader and writer; see ini_file.h.
#include "core/ini_file.h"

#include "core/atomic_file.h"
#include "core/pascal_string.h"
#include "core/regular_file_reading.h"

namespace morvex {

namespace {

// Keys and section names match without regard to case. The toolkit folds case one UTF-16 unit
// at a time, so names of different lengths never match: the length check spares the fold for
// nearly every line a lookup passes (a skin's description is read key by key at every start).
bool SameName(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

QString OneLineOfText(QString value)
{
    value.remove(u'\r');
    value.remove(u'\n');
    value.remove(QChar(0));
    return value;
}

// Blanks as the ini dialect has always dropped them around names and values: every character up
// to the space. Such a byte is one character in UTF-8 and part of no other, so dropping blanks
// from the bytes and dropping them from the decoded text agree.
bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= 0x20;
}

// The bounds [begin, end) of the text without its leading and trailing blanks.
void TrimBlanks(QByteArrayView text, qsizetype& begin, qsizetype& end)
{
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
}

constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF");

bool IsBlankLine(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    TrimBlanks(text, begin, end);
    return begin == end;
}

} // namespace

IniFile::IniFile(const QString& fileName) : m_fileName(fileName)
{
    QByteArray bytes;
    switch (ReadRegularFile(fileName, bytes)) {
    case FileReading::Read: Parse(bytes); break;
    case FileReading::Missing: break;
    case FileReading::NotRegularFile:
    case FileReading::Unreadable:
    case FileReading::TooLarge: m_loadFailed = true; break;
    }
}

IniFile IniFile::FromBytes(const QByteArray& bytes, const QString& fileName)
{
    IniFile ini;
    ini.m_fileName = fileName;
    ini.Parse(bytes);
    return ini;
}

IniFile IniFile::Unreadable(const QString& fileName)
{
    IniFile ini;
    ini.m_fileName = fileName;
    ini.m_loadFailed = true;
    return ini;
}

void IniFile::Parse(const QByteArray& bytes)
{
    m_text = bytes;
    m_sections.clear();
    m_lineEnd = bytes.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    m_endsWithLineEnd = bytes.isEmpty() || bytes.endsWith('\n');
    m_sections.push_back(Section{}); // lines before the first header
    // Some editors begin a UTF-8 text with a byte-order mark. It belongs to no line (else the
    // first section's header would not be one), and it is written back as it was read.
    m_byteOrderMark = bytes.startsWith(kUtf8ByteOrderMark);

    const QByteArrayView all(m_text);
    qsizetype start = m_byteOrderMark ? kUtf8ByteOrderMark.size() : 0;
    while (start < all.size()) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        Line line;
        line.start = start;
        line.length = end - start;
        start = end + 1;
        if (line.length > 0 && all[line.start + line.length - 1] == '\r')
            --line.length;

        const QByteArrayView raw = all.sliced(line.start, line.length);
        qsizetype begin = 0;
        qsizetype stop = raw.size();
        TrimBlanks(raw, begin, stop);
        if (stop - begin >= 2 && raw[begin] == '[' && raw[stop - 1] == ']') {
            qsizetype nameBegin = begin + 1;
            qsizetype nameEnd = stop - 1;
            TrimBlanks(raw, nameBegin, nameEnd);
            Section section;
            section.header = std::move(line);
            section.name = QString::fromUtf8(raw.sliced(nameBegin, nameEnd - nameBegin));
            section.hasHeader = true;
            m_sections.push_back(std::move(section));
            continue;
        }
        const bool comment = begin < stop && (raw[begin] == ';' || raw[begin] == '#');
        const qsizetype eq = raw.indexOf('=', begin);
        if (!comment && eq > begin) {
            qsizetype keyEnd = eq;
            TrimBlanks(raw, begin, keyEnd);
            line.key = QString::fromUtf8(raw.sliced(begin, keyEnd - begin));
            qsizetype valueBegin = eq + 1;
            TrimBlanks(raw, valueBegin, stop);
            line.valueStart = valueBegin;
            line.valueLength = stop - valueBegin;
        }
        m_sections.back().lines.push_back(std::move(line));
    }
}

QByteArrayView IniFile::Text(const Line& line) const
{
    if (!line.written.isEmpty())
        return line.written;
    return QByteArrayView(m_text).sliced(line.start, line.length);
}

QString IniFile::ValueOf(const Line& line) const
{
    return QString::fromUtf8(Text(line).sliced(line.valueStart, line.valueLength));
}

IniFile::Section* IniFile::FindSection(const QString& name)
{
    for (auto& s : m_sections)
        if (s.hasHeader && SameName(s.name, name))
            return &s;
    return nullptr;
}

const IniFile::Section* IniFile::FindSection(const QString& name) const
{
    return const_cast<IniFile*>(this)->FindSection(name);
}

const IniFile::Line* IniFile::FindLine(const Section& section, const QString& key)
{
    for (const auto& line : section.lines)
        if (!line.key.isEmpty() && SameName(line.key, key))
            return &line;
    return nullptr;
}

std::optional<QString> IniFile::Value(const QString& section, const QString& key) const
{
    const Section* s = FindSection(section);
    if (!s)
        return std::nullopt;
    const Line* line = FindLine(*s, key);
    if (!line)
        return std::nullopt;
    return ValueOf(*line);
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return Value(section, key).value_or(defaultValue);
}

int32_t IniFile::ReadInteger(const QString& section, const QString& key, int32_t defaultValue) const
{
    const auto v = Value(section, key);
    return v ? pascal::StrToIntDef(*v, defaultValue) : defaultValue;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    const auto v = Value(section, key);
    if (!v || v->isEmpty())
        return defaultValue;
    return v->at(0) == u'1';
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& rawValue)
{
    const QString value = OneLineOfText(rawValue);
    const QString cleanKey = pascal::Trim(OneLineOfText(key));
    Section* s = FindSection(section);
    if (!s) {
        Section fresh;
        fresh.name = pascal::Trim(OneLineOfText(section));
        fresh.header.written = ("[" + fresh.name + "]").toUtf8();
        fresh.hasHeader = true;
        fresh.added = true;
        m_sections.push_back(std::move(fresh));
        s = &m_sections.back();
    }
    // A key already there keeps its spelling.
    auto setText = [&](Line& line) {
        const QByteArray keyBytes = line.key.toUtf8();
        line.written = keyBytes + '=' + value.toUtf8();
        line.valueStart = keyBytes.size() + 1;
        line.valueLength = line.written.size() - line.valueStart;
        m_modified = true;
    };
    for (auto& line : s->lines) {
        if (!line.key.isEmpty() && SameName(line.key, cleanKey)) {
            if (ValueOf(line) != value)
                setText(line);
            return;
        }
    }
    // A new key goes after the section's last key, before its trailing blank lines and comments.
    auto insertAt = s->lines.end();
    while (insertAt != s->lines.begin() && std::prev(insertAt)->key.isEmpty())
        --insertAt;
    if (insertAt == s->lines.begin()) {
        // No key yet: after the header, keeping any trailing blank lines behind the new key.
        insertAt = s->lines.begin();
        while (insertAt != s->lines.end() && !IsBlankLine(Text(*insertAt)))
            ++insertAt;
    }
    Line line;
    line.key = cleanKey;
    setText(line);
    s->lines.insert(insertAt, std::move(line));
}

void IniFile::WriteInteger(const QString& section, const QString& key, int64_t value)
{
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::SectionExists(const QString& section) const
{
    return FindSection(section) != nullptr;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const
{
    return Value(section, key).has_value();
}

QStringList IniFile::Sections() const
{
    QStringList names;
    for (const auto& s : m_sections)
        if (s.hasHeader)
            names << s.name;
    return names;
}

QStringList IniFile::Keys(const QString& section) const
{
    QStringList names;
    if (const Section* s = FindSection(section))
        for (const auto& line : s->lines)
            if (!line.key.isEmpty())
                names << line.key;
    return names;
}

void IniFile::EraseSection(const QString& section)
{
    for (auto it = m_sections.begin(); it != m_sections.end(); ++it) {
        if (it->hasHeader && SameName(it->name, section)) {
            m_sections.erase(it);
            m_modified = true;
            return;
        }
    }
}

void IniFile::DeleteKey(const QString& section, const QString& key)
{
    Section* s = FindSection(section);
    if (!s)
        return;
    for (auto it = s->lines.begin(); it != s->lines.end(); ++it) {
        if (!it->key.isEmpty() && SameName(it->key, key)) {
            s->lines.erase(it);
            m_modified = true;
            return;
        }
    }
}

template <typename LineFunction>
void IniFile::ForEachLineWritten(LineFunction&& line) const
{
    bool first = true;
    bool lastBlank = false;
    auto add = [&](QByteArrayView raw) {
        line(raw, first);
        first = false;
        lastBlank = IsBlankLine(raw);
    };
    for (const auto& s : m_sections) {
        if (s.hasHeader) {
            // A section the program added is set off from the text before it by a blank line.
            if (s.added && !first && !lastBlank)
                add(QByteArrayView());
            add(Text(s.header));
        }
        for (const auto& l : s.lines)
            add(Text(l));
    }
}

QByteArray IniFile::ToBytes() const
{
    // Counted first, so that the text is made in one piece.
    qsizetype size = 0;
    qsizetype lines = 0;
    ForEachLineWritten([&](QByteArrayView raw, bool first) {
        size += (first ? 0 : m_lineEnd.size()) + raw.size();
        ++lines;
    });
    const QByteArrayView mark = m_byteOrderMark ? kUtf8ByteOrderMark : QByteArrayView();
    if (lines == 0)
        return mark.toByteArray();
    QByteArray out;
    out.reserve(mark.size() + size + (m_endsWithLineEnd ? m_lineEnd.size() : 0));
    out.append(mark);
    ForEachLineWritten([&](QByteArrayView raw, bool first) {
        if (!first)
            out += m_lineEnd;
        out += raw;
    });
    if (m_endsWithLineEnd)
        out += m_lineEnd;
    return out;
}

void IniFile::SetWriteCondition(std::function<bool(const QByteArray&)> acceptable)
{
    m_writeCondition = std::move(acceptable);
}

bool IniFile::UpdateFile(bool force)
{
    if (!m_modified && !force)
        return true;
    if (m_fileName.isEmpty())
        return false;
    if (m_loadFailed) {
        // A file that is there but could not be read is never replaced by what little the
        // program wrote into its empty stand-in. The changes can never be written: they are
        // dropped, so each attempt fails once.
        m_modified = false;
        return false;
    }
    const QByteArray bytes = ToBytes();
    if ((m_writeCondition && !m_writeCondition(bytes)) || !WriteFileAtomically(m_fileName, bytes))
        return false;
    m_modified = false;
    return true;
}

} // namespace morvex
