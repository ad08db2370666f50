// The delivered library as the player finds it: it needs nothing but the C library, exports
// nothing but QueryModule, and draws through that entry point what the sources draw.
#include "plugins/include/vxvis_plugin.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <dlfcn.h>
#include <vector>

extern "C" TVisInfo* QueryModule(void);

namespace {

QString Readelf(const QStringList& arguments)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), arguments + QStringList{QStringLiteral(MORVEX_VISPLUGIN_FILE)});
    EXPECT_TRUE(readelf.waitForFinished(30000));
    EXPECT_EQ(readelf.exitCode(), 0) << readelf.readAllStandardError().constData();
    return QString::fromUtf8(readelf.readAllStandardOutput());
}

TEST(MorvexAllInOneLibrary, NeedsOnlyTheCLibrary)
{
    QStringList needed;
    const QRegularExpression entry(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"));
    for (auto match = entry.globalMatch(Readelf({QStringLiteral("-d"), QStringLiteral("-W")})); match.hasNext();)
        needed << match.next().captured(1);
    EXPECT_EQ(needed, QStringList({QStringLiteral("libc.so.6")}));
}

TEST(MorvexAllInOneLibrary, ExportsOnlyQueryModule)
{
    // Defined global symbols of the dynamic table: "Num: Value Size Type Bind Vis Ndx Name".
    QStringList exported;
    for (const QString& line : Readelf({QStringLiteral("--dyn-syms"), QStringLiteral("-W")}).split('\n')) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() >= 8 && (fields[4] == "GLOBAL" || fields[4] == "WEAK") && fields[6] != "UND")
            exported << fields[7].section('@', 0, 0);
    }
    EXPECT_EQ(exported, QStringList({QStringLiteral("QueryModule")}));
}

TEST(MorvexAllInOneLibrary, DrawsThroughItsEntryPointAsTheSourcesDo)
{
    void* handle = dlopen(MORVEX_VISPLUGIN_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto query = reinterpret_cast<TVisQueryModuleProc>(dlsym(handle, VIS_ENTRY_POINT_NAME));
    ASSERT_NE(query, nullptr);
    TVisInfo* delivered = query();
    ASSERT_NE(delivered, QueryModule()); // the library's own copy, not the test program's
    EXPECT_STREQ(delivered->PluginName, QueryModule()->PluginName);

    TVisData data{};
    for (int i = 0; i < 256; ++i)
        data.Spectrum[0][i] = data.Spectrum[1][i] = uint8_t(i);
    std::vector<uint32_t> fromLibrary(300 * 200), fromSources(300 * 200);
    delivered->Initialize();
    EXPECT_TRUE(delivered->Render(fromLibrary.data(), 300, 200, 300, &data));
    EXPECT_TRUE(QueryModule()->OpenSettings("/nonexistent/vis.ini"));
    EXPECT_TRUE(QueryModule()->Render(fromSources.data(), 300, 200, 300, &data));
    EXPECT_EQ(fromLibrary, fromSources);
    dlclose(handle);
}

} // namespace
