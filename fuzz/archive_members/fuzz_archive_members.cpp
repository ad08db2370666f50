// Archive member names against the archive plug-in and the player's archive helpers. The
// first byte chooses the archive format (ZIP, tar, 7z); each further line is a member name,
// and a line "name->target" a link. The members are written into an archive with libarchive,
// which is listed and unpacked whole into a fresh folder of "tempunzipped", and every listed
// name and every name of the input is asked for on its own. Nothing may appear outside that
// folder, and inside it only regular files.
#include "fuzz/fuzz_target.h"

#include "inputplugins/archives/archives_plugin.h"
#include "inputplugins/archives/member_names.h"
#include "plugins/archive_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <archive.h>
#include <archive_entry.h>

#include <cstdlib>
#include <memory>
#include <set>

namespace {

using namespace morvex;

struct Member {
    QByteArray name, linkTarget;
};

constexpr int kMaximumMembers = 32;

std::vector<Member> MembersOf(QByteArray text)
{
    std::vector<Member> members;
    for (QByteArray line : text.split('\n')) {
        line.truncate(line.indexOf('\0') < 0 ? line.size() : line.indexOf('\0'));
        const qsizetype arrow = line.indexOf("->");
        Member member{arrow < 0 ? line : line.left(arrow), arrow < 0 ? QByteArray() : line.mid(arrow + 2)};
        if (!member.name.isEmpty() && int(members.size()) < kMaximumMembers)
            members.push_back(member);
    }
    return members;
}

bool WriteArchive(const QString& path, int format, const std::vector<Member>& members)
{
    struct Free {
        void operator()(struct archive* a) const { archive_write_free(a); }
        void operator()(struct archive_entry* e) const { archive_entry_free(e); }
    };
    std::unique_ptr<struct archive, Free> a(archive_write_new());
    const int chosen = format == 0   ? archive_write_set_format_zip(a.get())
                       : format == 1 ? archive_write_set_format_pax_restricted(a.get())
                                     : archive_write_set_format_7zip(a.get());
    if (chosen != ARCHIVE_OK || archive_write_open_filename(a.get(), QFile::encodeName(path).constData()) != ARCHIVE_OK)
        return false;
    for (const Member& m : members) {
        std::unique_ptr<struct archive_entry, Free> entry(archive_entry_new());
        archive_entry_copy_pathname(entry.get(), m.name.constData());
        archive_entry_set_perm(entry.get(), 0644);
        if (m.linkTarget.isEmpty()) {
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            archive_entry_set_size(entry.get(), m.name.size());
        } else {
            archive_entry_set_filetype(entry.get(), AE_IFLNK);
            archive_entry_copy_symlink(entry.get(), m.linkTarget.constData());
        }
        if (archive_write_header(a.get(), entry.get()) < ARCHIVE_WARN)
            return false;
        if (m.linkTarget.isEmpty())
            archive_write_data(a.get(), m.name.constData(), size_t(m.name.size()));
    }
    return archive_write_close(a.get()) == ARCHIVE_OK;
}

QStringList Listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Where a writer that trusted the name would have put it; an absolute name is itself.
QString NaiveTarget(const QString& folder, const QByteArray& name)
{
    const QString text = QFile::decodeName(name);
    return QDir::cleanPath(text.startsWith(u'/') ? text : folder + u'/' + text);
}

} // namespace

MORVEX_FUZZ_TARGET(archive_members)
{
    if (size == 0)
        return 0;
    const std::vector<Member> members =
        MembersOf(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    const QString archive = fuzz::ScratchFolder(QStringLiteral("fuzzarchives")) + QStringLiteral("members")
                            + (data[0] % 3 == 0   ? QStringLiteral(".zip")
                               : data[0] % 3 == 1 ? QStringLiteral(".tar")
                                                  : QStringLiteral(".7z"));
    if (!WriteArchive(archive, data[0] % 3, members))
        return 0;

    const QString unpack = fuzz::ScratchFolder(QStringLiteral("tempunzipped"));
    const QString target = unpack + QStringLiteral("out");
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    const QStringList programBefore = Listing(QDir(unpack).filePath(QStringLiteral("..")));
    const QStringList unpackBefore = Listing(unpack);
    std::set<QString> existedBefore;
    for (const Member& m : members)
        if (QFileInfo::exists(NaiveTarget(target, m.name)))
            existedBefore.insert(NaiveTarget(target, m.name));

    const fuzz::InstalledInputPlugin plugin(inputplugins::ArchivesPlugin());
    QStringList listed;
    ReadListViaInputPlugin(archive, listed);
    ExtractAllFromArchive(archive, target);
    for (const QString& name : listed) {
        if (!inputplugins::IsSafeMemberName(QFile::encodeName(name).toStdString()))
            std::abort(); // the plug-in lists only what it may write
        ExtractFromArchive(archive, name, target);
    }
    for (const Member& m : members)
        ExtractFromArchive(archive, QFile::decodeName(m.name), target);

    if (Listing(QDir(unpack).filePath(QStringLiteral(".."))) != programBefore || Listing(unpack) != unpackBefore)
        std::abort();
    for (const Member& m : members) {
        const QString naive = NaiveTarget(target, m.name);
        if (!naive.startsWith(target + u'/') && !existedBefore.count(naive) && QFileInfo::exists(naive))
            std::abort();
    }
    // Inside only regular files (a reader may spell a name otherwise than it was written: a
    // ZIP reader takes "\\" for a Windows folder separator, 7z keeps names as UTF-16).
    for (const QFileInfo& file :
         QDir(target).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        if (file.isSymLink() || !file.isFile())
            std::abort();
    QDir(target).removeRecursively();
    return 0;
}
