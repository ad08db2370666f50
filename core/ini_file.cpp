// Round-tripping ini reader and writer; see ini_file.h.
#include "core/ini_file.h"

#include "core/atomic_file.h"
#include "core/pascal_string.h"

#include <QFile>
#include <QFileInfo>

namespace morvex {

namespace {

// Keys and section names match without regard to case. The toolkit folds case one UTF-16 unit
// at a time, so names of different lengths never match: the length check spares the fold for
// nearly every line a lookup passes (a skin's description is read key by key at every start).
bool sameName(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

QString withoutLineBreaks(QString value)
{
    value.remove(u'\r');
    value.remove(u'\n');
    return value;
}

} // namespace

IniFile::IniFile(const QString& fileName) : m_fileName(fileName)
{
    if (!QFileInfo::exists(fileName))
        return;
    QByteArray bytes;
    if (!ReadWholeFile(fileName, bytes)) {
        m_loadFailed = true;
        return;
    }
    parse(bytes);
}

IniFile IniFile::fromBytes(const QByteArray& bytes)
{
    IniFile ini;
    ini.parse(bytes);
    return ini;
}

void IniFile::parse(const QByteArray& bytes)
{
    m_sections.clear();
    m_lineEnd = bytes.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    m_endsWithLineEnd = bytes.isEmpty() || bytes.endsWith('\n');
    m_sections.push_back(Section{}); // lines before the first header

    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray raw = bytes.mid(start, end - start);
        start = end + 1;
        if (raw.endsWith('\r'))
            raw.chop(1);

        const QString text = pascal::Trim(QString::fromUtf8(raw));
        if (text.startsWith(u'[') && text.endsWith(u']')) {
            Section section;
            section.headerRaw = raw;
            section.name = pascal::Trim(text.mid(1, text.size() - 2));
            section.hasHeader = true;
            m_sections.push_back(std::move(section));
            continue;
        }
        Line line;
        line.raw = raw;
        const bool comment = text.startsWith(u';') || text.startsWith(u'#');
        const qsizetype eq = text.indexOf(u'=');
        if (!comment && eq > 0) {
            line.key = pascal::Trim(text.left(eq));
            line.value = pascal::Trim(text.mid(eq + 1));
        }
        m_sections.back().lines.push_back(std::move(line));
    }
}

IniFile::Section* IniFile::findSection(const QString& name)
{
    for (auto& s : m_sections)
        if (s.hasHeader && sameName(s.name, name))
            return &s;
    return nullptr;
}

const IniFile::Section* IniFile::findSection(const QString& name) const
{
    return const_cast<IniFile*>(this)->findSection(name);
}

const IniFile::Line* IniFile::findLine(const Section& section, const QString& key)
{
    for (const auto& line : section.lines)
        if (!line.key.isEmpty() && sameName(line.key, key))
            return &line;
    return nullptr;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    if (!s)
        return std::nullopt;
    const Line* line = findLine(*s, key);
    if (!line)
        return std::nullopt;
    return line->value;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return value(section, key).value_or(defaultValue);
}

int32_t IniFile::readInteger(const QString& section, const QString& key, int32_t defaultValue) const
{
    const auto v = value(section, key);
    return v ? pascal::StrToIntDef(*v, defaultValue) : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    const auto v = value(section, key);
    if (!v || v->isEmpty())
        return defaultValue;
    return v->at(0) == u'1';
}

void IniFile::writeString(const QString& section, const QString& key, const QString& rawValue)
{
    const QString value = withoutLineBreaks(rawValue);
    const QString cleanKey = pascal::Trim(withoutLineBreaks(key));
    Section* s = findSection(section);
    if (!s) {
        Section fresh;
        fresh.name = pascal::Trim(withoutLineBreaks(section));
        fresh.headerRaw = ("[" + fresh.name + "]").toUtf8();
        fresh.hasHeader = true;
        fresh.added = true;
        m_sections.push_back(std::move(fresh));
        s = &m_sections.back();
    }
    for (auto& line : s->lines) {
        if (!line.key.isEmpty() && sameName(line.key, cleanKey)) {
            if (line.value == value)
                return;
            line.value = value;
            line.raw = (line.key + "=" + value).toUtf8();
            m_modified = true;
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
        while (insertAt != s->lines.end() && !pascal::Trim(QString::fromUtf8(insertAt->raw)).isEmpty())
            ++insertAt;
    }
    Line line;
    line.key = cleanKey;
    line.value = value;
    line.raw = (cleanKey + "=" + value).toUtf8();
    s->lines.insert(insertAt, std::move(line));
    m_modified = true;
}

void IniFile::writeInteger(const QString& section, const QString& key, int64_t value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString& section) const { return findSection(section) != nullptr; }

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    return value(section, key).has_value();
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const auto& s : m_sections)
        if (s.hasHeader)
            names << s.name;
    return names;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList names;
    if (const Section* s = findSection(section))
        for (const auto& line : s->lines)
            if (!line.key.isEmpty())
                names << line.key;
    return names;
}

void IniFile::eraseSection(const QString& section)
{
    for (auto it = m_sections.begin(); it != m_sections.end(); ++it) {
        if (it->hasHeader && sameName(it->name, section)) {
            m_sections.erase(it);
            m_modified = true;
            return;
        }
    }
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    Section* s = findSection(section);
    if (!s)
        return;
    for (auto it = s->lines.begin(); it != s->lines.end(); ++it) {
        if (!it->key.isEmpty() && sameName(it->key, key)) {
            s->lines.erase(it);
            m_modified = true;
            return;
        }
    }
}

QByteArray IniFile::toBytes() const
{
    QByteArray out;
    bool first = true;
    bool lastBlank = false;
    auto addLine = [&](const QByteArray& raw) {
        if (!first)
            out += m_lineEnd;
        out += raw;
        first = false;
        lastBlank = raw.trimmed().isEmpty();
    };
    for (const auto& s : m_sections) {
        if (s.hasHeader) {
            // A section the program added is set off from the text before it by a blank line.
            if (s.added && !first && !lastBlank)
                addLine(QByteArray());
            addLine(s.headerRaw);
        }
        for (const auto& line : s.lines)
            addLine(line.raw);
    }
    if (!first && m_endsWithLineEnd)
        out += m_lineEnd;
    return out;
}

bool IniFile::updateFile(bool force)
{
    if (!m_modified && !force)
        return true;
    if (m_fileName.isEmpty())
        return false;
    if (!WriteFileAtomically(m_fileName, toBytes()))
        return false;
    m_modified = false;
    return true;
}

} // namespace morvex
