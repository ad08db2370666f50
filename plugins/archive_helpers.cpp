// Archive, list and picture helpers on input plug-ins; see archive_helpers.h.
#include "plugins/archive_helpers.h"

#include "core/length_prefixed_strings.h"
#include "core/text_utils.h"
#include "plugins/input_plugin_data.h"
#include "plugins/input_plugin_host.h"

#include <QBuffer>
#include <QRegularExpression>

namespace morvex {

namespace {

using Record = tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure;

// The plug-in for a file's extension when it is of the wanted kind.
const Record* PluginOfKind(const QString& fileName, uint32_t kind)
{
    return InputPluginOfKind(ExtractFileExt(fileName).toUpper(), kind);
}

// A member is a relative path without ".." components. "*" would have the plug-in extract
// every member by names the player never sees, so it is never asked for.
bool IsSafeMemberName(const QString& member)
{
    if (member.isEmpty() || member == QStringLiteral("*") || member.startsWith(u'/') || member.startsWith(u'\\'))
        return false;
    const QStringList parts = member.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return !parts.contains(QStringLiteral(".."));
}

// The strings of an item record after its file name.
constexpr int kFurtherStrings = 5;

} // namespace

QStringList ItemStreamFileNames(const QByteArray& stream)
{
    QStringList names;
    QBuffer buffer;
    buffer.setData(stream);
    buffer.open(QIODevice::ReadOnly);
    while (buffer.pos() < buffer.size()) {
        QString name;
        if (!ReadStreamString(buffer, name))
            break;
        names.append(name);
        QByteArray skipped;
        for (int i = 0; i < kFurtherStrings; ++i)
            if (!ReadStreamBytes(buffer, skipped))
                return names;
        if (buffer.skip(vxinput_ItemRecordFixedBytes) != vxinput_ItemRecordFixedBytes)
            break;
    }
    return names;
}

bool ReadListViaInputPlugin(const QString& FileName, QStringList& List)
{
    const Record* plugin = PluginOfKind(FileName, vxinput_KindArchive);
    if (!plugin)
        return false;
    InputPluginSession session(plugin);
    List.clear();
    if (session.Open(FileName) != 0)
        return false;
    QByteArray bytes;
    if (!ReadInputPluginStream(static_cast<const Tvxinput_stream*>(session.Data()), bytes))
        return false;
    List = ItemStreamFileNames(bytes);
    return true;
}

bool ExtractFromArchive(const QString& Archive, const QString& Member, const QString& TargetFolder)
{
    return ExtractMemberFromArchive(Archive, Member, TargetFolder) == MemberExtraction::Extracted;
}

MemberExtraction ExtractMemberFromArchive(const QString& Archive, const QString& Member, const QString& TargetFolder)
{
    const Record* plugin = PluginOfKind(Archive, vxinput_KindArchive);
    if (!plugin)
        return MemberExtraction::Failed;
    QString path = Archive;
    if (!path.endsWith(u'/'))
        path += u'/';
    QString member = Member;
    if (member.endsWith(u'/'))
        member.chop(1);
    if (!IsSafeMemberName(member) || !IsInsideUnpackFolder(TargetFolder))
        return MemberExtraction::Failed;
    InputPluginSession session(plugin);
    switch (session.Save(path + member, TargetFolder)) {
    case 0: return MemberExtraction::Extracted;
    case vxinput_MemberTooLarge: return MemberExtraction::TooLarge;
    case vxinput_MemberNoRoom: return MemberExtraction::NoRoom;
    default: return MemberExtraction::Failed;
    }
}

QString MemberExtractionFailureText(MemberExtraction Result)
{
    switch (Result) {
    case MemberExtraction::TooLarge: return QStringLiteral("the member is too large to unpack");
    case MemberExtraction::NoRoom: return QStringLiteral("not enough free disk space to unpack the member");
    default: return {};
    }
}

bool ExtractAllFromArchive(const QString& Archive, const QString& TargetFolder)
{
    // The names come from the plug-in; each is checked here before the plug-in is asked for
    // it, so neither an archive nor a careless plug-in gets a member written outside the folder.
    QStringList members;
    if (!IsInsideUnpackFolder(TargetFolder) || !ReadListViaInputPlugin(Archive, members))
        return false;
    bool all = true;
    for (const QString& member : members)
        if (!member.endsWith(u'/') && IsSafeMemberName(member) && !ExtractFromArchive(Archive, member, TargetFolder))
            all = false;
    return all;
}

bool LoadPictureViaInputPlugin(const QString& FileName, QImage& Bitmap)
{
    const Record* plugin = PluginOfKind(FileName, vxinput_KindImage);
    if (!plugin)
        return false;
    InputPluginSession session(plugin);
    if (session.Open(FileName) != 0)
        return false;
    QImage copy = CopyInputPluginImage(static_cast<const Tvxinput_image*>(session.Data()));
    if (copy.isNull())
        return false;
    Bitmap = std::move(copy);
    return true;
}

} // namespace morvex
