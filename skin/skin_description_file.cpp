// Reading and writing morvexskin.ini.
#include "skin/skin_description_file.h"

#include "core/pascal_string.h"
#include "skin/skin_control_sets.h"
#include "skin/skin_control_table.h"
#include "skin/skin_files.h"
#include "skin/skin_parameters.h"
#include "skin/skin_validation.h"

namespace morvex {
namespace {

// The text parsed for a control that has no line in the ini: parent 0, visible, not vertical, and
// zero frames and rectangle.
const QString MissingControlLine = QStringLiteral("0,True,False,0,0,0,0,0");

// The message quotes the text and then names the expected kind, e.g. "abc" is not a valid integer.
[[noreturn]] void Invalid(const QString& what, const QString& text)
{
    throw SkinConversionError(QStringLiteral("\"%1\" is not a valid %2").arg(text, what).toStdString());
}

const auto ToInteger = SkinStrToInt;
const auto ToBoolean = SkinStrToBool;

QString BoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// One control line: eight comma-separated fields, text after the eighth ignored, missing ones empty.
void ReadControlLine(StringIdentStructure& r, const QString& line)
{
    // The appended comma makes the last field end at a comma like the others. Fields 1 and 2 are
    // not trimmed, so " True" fails, while the numeric fields 3..7 are trimmed first.
    QString rest = line + u',';
    QString fields[8];
    for (QString& field : fields) {
        const int comma = pascal::Pos(QStringLiteral(","), rest);
        field = pascal::Copy(rest, 1, comma - 1);
        pascal::Delete(rest, 1, comma);
    }
    const int32_t parent = ToInteger(fields[0]);
    // Range-checking the parent keeps later indexing of SkinControlTable by ParentID in bounds;
    // cycles are left for ValidateSkinControlTable to catch.
    if (parent < 0 || parent >= SkinControlCount)
        Invalid(QStringLiteral("control id"), fields[0]);
    r.ParentID = static_cast<MORVEXSkinControls_IDs>(parent);
    r.Visible = ToBoolean(fields[1]);
    r.Vertical = ToBoolean(fields[2]);
    r.Frames = ToInteger(pascal::Trim(fields[3]));
    r.Left = ToInteger(pascal::Trim(fields[4]));
    r.Top = ToInteger(pascal::Trim(fields[5]));
    r.Width = ToInteger(pascal::Trim(fields[6]));
    r.Height = ToInteger(pascal::Trim(fields[7]));
}

} // namespace

int32_t SkinStrToInt(const QString& Text)
{
    int32_t value = 0;
    if (!pascal::TryStrToInt(Text, value))
        Invalid(QStringLiteral("integer"), Text);
    return value;
}

// Blanks around the words are not part of them, so " True" is invalid.
bool SkinStrToBool(const QString& Text)
{
    bool value = false;
    // Comparing with the trimmed text rejects surrounding blanks that TryStrToBool alone might
    // accept.
    if (!pascal::TryStrToBool(Text, value) || Text != Text.trimmed())
        Invalid(QStringLiteral("boolean"), Text);
    return value;
}

void ReadSkinParameters(const IniFile& Ini)
{
    // The records' own Names are the keys, so the table must already hold the defaults. The marker
    // kinds are skipped and have no line in the ini.
    for (StringIdentStructure& r : SkinControlTable) {
        if (r.Kind == MORVEXSkinMarkStartAndEndControl)
            continue;
        ReadControlLine(r, Ini.ReadString(SkinControlsSection, r.Name, MissingControlLine));
    }

    // SkinParameterDefaults and SkinParameterFields are read in parallel by the same index i.
    for (int i = 0; i < SkinParameterCount; ++i) {
        const SkinParameterDefault& def = SkinParameterDefaults[static_cast<size_t>(i)];
        const QString key = QString::fromLatin1(def.key);
        const QString defaultText = QString::fromUtf8(def.defaultValue);
        std::visit(
            [&](auto member) {
                using Field = std::remove_reference_t<decltype(SkinParameters.*member)>;
                if constexpr (std::is_same_v<Field, QString>) {
                    SkinParameters.*member = Ini.ReadString(SkinParametersSection, key, defaultText);
                } else if (def.kind == SkinParameterKind::Colour) {
                    SkinParameters.*member =
                        static_cast<Field>(ToInteger(Ini.ReadString(SkinParametersSection, key, defaultText)));
                } else {
                    // Other numbers are masked to the field's width: for a uint8_t field, 300
                    // becomes 44 and −1 becomes 255; other fields keep all 32 bits.
                    const int32_t value = Ini.ReadInteger(SkinParametersSection, key, defaultText.toInt());
                    SkinParameters.*member = static_cast<Field>(static_cast<uint32_t>(value)
                                                                & (std::is_same_v<Field, uint8_t> ? 0xFFu : ~0u));
                }
            },
            SkinParameterFields[static_cast<size_t>(i)].member);
    }
}

void WriteSkinParameters(IniFile& Ini)
{
    // Writes the same skipped kinds and the same eight-field order that ReadControlLine parses.
    for (const StringIdentStructure& r : SkinControlTable) {
        if (r.Kind == MORVEXSkinMarkStartAndEndControl)
            continue;
        Ini.WriteString(SkinControlsSection, r.Name,
                        QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8")
                            .arg(QString::number(r.ParentID), BoolText(r.Visible), BoolText(r.Vertical),
                                 QString::number(r.Frames), QString::number(r.Left), QString::number(r.Top),
                                 QString::number(r.Width), QString::number(r.Height)));
    }
    for (const SkinParameterField& field : SkinParameterFields) {
        const QString key = QString::fromLatin1(field.key);
        std::visit(
            [&](auto member) {
                using Field = std::remove_reference_t<decltype(SkinParameters.*member)>;
                if constexpr (std::is_same_v<Field, QString>)
                    Ini.WriteString(SkinParametersSection, key, SkinParameters.*member);
                else
                    Ini.WriteInteger(SkinParametersSection, key, SkinParameters.*member);
            },
            field.member);
    }
}

bool WriteSkinIni(const QString& FileName)
{
    IniFile ini(FileName);
    WriteSkinParameters(ini);
    return ini.UpdateFile();
}

bool WriteDefaultSkinIni(const QString& FileName)
{
    // Overwrites the live table, so the current skin's geometry and slider values are replaced by
    // the built-in ones before writing.
    FillDefaultSkinControls();
    return WriteSkinIni(FileName);
}

void LoadSkinControlTable(const QString& Folder, const QString& FileName, bool FromFolder, int SkinType)
{
    // Opening comes first, so a missing built-in ini raises before the table is touched.
    const IniFile ini = OpenSkinIni(Folder, FileName, FromFolder);
    // Defaults must precede the read: the keys come from record Names, and controls without a line
    // are parsed from MissingControlLine.
    FillDefaultSkinControls();
    ReadSkinParameters(ini);
    // Validation precedes the set builds because SkinControlWindow follows the parent chains it
    // checks.
    ValidateSkinControlTable();
    BuildFormControlSets();
    BuildPanelControlSets();
}

} // namespace morvex
