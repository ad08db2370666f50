// The player's ini files (settings, skins, lists, favourites) in the dialect they have always
// been written in: "[Section]" headers and "Key=Value" lines, sections and keys compared without
// letter case, values kept raw (only the blanks around them are dropped). Lines the program does
// not touch - other sections, comments, blank lines - are written back exactly as they were read,
// and the file keeps its order. Changes are kept in memory and written only by UpdateFile(),
// through a temporary file and a rename.
//
// Values never carry CR, LF or NUL: a value given with them has them removed on write, so that a
// value can never add lines (or sections) to the file, nor make it something other than text.
//
// The text read is held once: a line the program has not written is a place in it, and a value
// becomes a string only when it is read. Reading costs time in proportion to the text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace morvex {

class IniFile {
public:
    // An ini bound to a file. A missing file is an empty ini; it is created by UpdateFile().
    // LoadFailed() tells whether something is there that could not be read (only a regular
    // file is read): the ini is then empty, and UpdateFile() never writes over the file.
    explicit IniFile(const QString& fileName);
    // An ini read from bytes (a skin inside the program, a list inside an archive, a file its
    // owner read and checked itself). Without a file name UpdateFile() fails whenever it has
    // something to write; with one it writes that file.
    static IniFile FromBytes(const QByteArray& bytes, const QString& fileName = QString());
    // The ini of a file its owner found there but could not read: empty, LoadFailed(), and
    // never written.
    static IniFile Unreadable(const QString& fileName);

    const QString& FileName() const { return m_fileName; }
    bool LoadFailed() const { return m_loadFailed; }

    // Values. A missing key gives the default.
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // Integers in the forgiving Pascal form (decimal, "$" or "0x" hex); unreadable gives the default.
    int32_t ReadInteger(const QString& section, const QString& key, int32_t defaultValue) const;
    // Booleans: an empty or missing value gives the default; otherwise True only when the value
    // begins with "1" (so "yes" reads False).
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    std::optional<QString> Value(const QString& section, const QString& key) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int64_t value);
    void WriteBool(const QString& section, const QString& key, bool value); // "1" / "0"

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList Sections() const;
    QStringList Keys(const QString& section) const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

    // The whole text as it would be written.
    QByteArray ToBytes() const;
    // From now on UpdateFile() writes only a text that `acceptable` gives true for; it fails
    // for any other (the owner's reader would refuse such a file).
    void SetWriteCondition(std::function<bool(const QByteArray&)> acceptable);
    // Writes the file when something changed (or when `force`); false on failure, also when
    // the ini could not be read from its file or the text is not acceptable.
    bool UpdateFile(bool force = false);

private:
    IniFile() = default;
    struct Line {
        QByteArray written;  // the line as last written, without its line end; empty while it
                             // is the line as read (a written line is never empty)
        qsizetype start = 0; // the line as read: its place in m_text, without its line end
        qsizetype length = 0;
        QString key;              // empty for comments, blank lines and foreign lines
        qsizetype valueStart = 0; // the value, its blanks dropped, within the line's text
        qsizetype valueLength = 0;
    };
    struct Section {
        Line header; // empty for the lines before the first header
        QString name;
        bool hasHeader = false;
        bool added = false; // created by this program rather than read
        std::vector<Line> lines;
    };

    void Parse(const QByteArray& bytes);
    QByteArrayView Text(const Line& line) const;
    QString ValueOf(const Line& line) const;
    // Calls line(text, first) for every line as ToBytes() writes it.
    template <typename LineFunction>
    void ForEachLineWritten(LineFunction&& line) const;
    Section* FindSection(const QString& name);
    const Section* FindSection(const QString& name) const;
    static const Line* FindLine(const Section& section, const QString& key);

    QString m_fileName;
    QByteArray m_text; // the text as read
    std::vector<Section> m_sections;
    QByteArray m_lineEnd = "\n";
    bool m_endsWithLineEnd = true;
    bool m_byteOrderMark = false; // the text began with UTF-8's byte-order mark
    bool m_loadFailed = false;
    bool m_modified = false;
    std::function<bool(const QByteArray&)> m_writeCondition;
};

} // namespace morvex
