// The built-in skin generator: run twice it writes the same bytes, and those are the bytes the
// build embedded into the program, so the skin a user gets never depends on the machine, the
// fonts installed or the time of the build.
#include "skin/default_skin_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace morvex {
namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool RunGenerator(const QString& skinDir, const QString& previewDir)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(MORVEX_SKIN_GENERATOR), {skinDir, previewDir});
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

TEST(SkinGenerator, WritesTheSameFilesEveryRunAndTheBuildEmbedsThem)
{
    QTemporaryDir first, second;
    ASSERT_TRUE(RunGenerator(first.filePath("skin"), first.filePath("preview")));
    ASSERT_TRUE(RunGenerator(second.filePath("skin"), second.filePath("preview")));

    const QStringList files = QDir(first.filePath("skin")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, QDir(second.filePath("skin")).entryList(QDir::Files, QDir::Name));
    for (const QString& file : files)
        EXPECT_EQ(ReadAll(first.filePath("skin/" + file)), ReadAll(second.filePath("skin/" + file)))
            << file.toStdString() << " differs between two runs";

    // Every resource of the built-in skin is a generated file, byte for byte.
    for (const DefaultSkinResource& r : DefaultSkinResources()) {
        const QString suffix = r.type == "BMP" ? ".bmp" : r.type == "TXT" ? ".txt" : ".ini";
        EXPECT_EQ(EmbeddedDefaultSkinFile(r.name), ReadAll(first.filePath("skin/" + r.name + suffix)))
            << r.name.toStdString();
    }
    // One review picture per window.
    for (const char* name : {"preview_main_window.png", "preview_equalizer.png", "preview_playlist.png",
                             "preview_visuals_screen.png", "preview_media_library.png", "preview_full_screen_bar.png"})
        EXPECT_TRUE(QFile::exists(first.filePath(QStringLiteral("preview/") + name))) << name;
}

} // namespace
} // namespace morvex
