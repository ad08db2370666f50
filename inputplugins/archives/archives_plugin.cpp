// The archive input plug-in; see archives_plugin.h.
//
// Open(archive) puts one record per listable member into the record stream in Data; Save
// (archive + "/" + member, folder) extracts that member, or with "*" every one, into folder.
// Nothing that fails inside leaves a procedure: it is answered with 1, or for a member past its
// bound with the header's reason for it.
#include "inputplugins/archives/archives_plugin.h"

#include "inputplugins/archives/archive_reader.h"
#include "inputplugins/plugin_procedures.h"

namespace morvex::inputplugins {

namespace {

struct ArchivesTag;
using Session = PluginSession<ArchivesTag, false>;

PluginState& State()
{
    return Session::State();
}

int32_t Open(const char* fileName)
{
    return Answer([&] {
        std::vector<ArchiveMember> members;
        if (!fileName || !ListArchiveMembers(fileName, members))
            return false;
        std::vector<ItemRecord> records(members.size());
        for (size_t i = 0; i < members.size(); ++i) {
            records[i].fileName = members[i].name;
            records[i].fileSize = members[i].size;
        }
        State().Hand(records);
        return true;
    });
}

int32_t Save(const char* fileName, const char* folder)
{
    Extraction result = Extraction::Failed;
    const int32_t answer = Answer([&] {
        std::string archive, member;
        if (fileName && folder && SplitMemberPath(fileName, archive, member))
            result = ExtractArchiveMembers(archive, member, folder);
        return result == Extraction::Written;
    });
    switch (result) {
    case Extraction::TooLarge: return vxinput_MemberTooLarge;
    case Extraction::NoRoom: return vxinput_MemberNoRoom;
    default: return answer;
    }
}

const Tvxinput_plugin_Format_Record kFormats[] = {
    {"ZIP archive", ".zip"},        {"7-Zip archive", ".7z"},       {"Tar archive", ".tar"},
    {"Tar archive, gzip", ".tgz"},  {"Tar archive, gzip", ".gz"},   {"Tar archive, bzip2", ".tbz2"},
    {"Tar archive, bzip2", ".tbz"}, {"Tar archive, bzip2", ".bz2"}, {"Tar archive, xz", ".txz"},
    {"Tar archive, xz", ".xz"},     {"RAR archive", ".rar"},        {"Compressed skin", ".vxs"},
};

Tvxinput_plugin_INFO g_info{1,          "Archives: ZIP, 7z, tar and RAR",     vxinput_KindArchive,
                            "archives", sizeof kFormats / sizeof kFormats[0], kFormats};

} // namespace

Tvxinput_plugin_structure* ArchivesPlugin()
{
    return State().Declare(&g_info, Session::Start, Open, Save, Session::End);
}

} // namespace morvex::inputplugins
