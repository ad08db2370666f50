// Every fuzz target run on the inputs kept in fuzz/<target>/kept/ (each once made a target fail;
// they must now pass cleanly under the sanitizers) and on its seeds.
#include "fuzz/fuzz_seeds.h"
#include "fuzz/fuzz_target.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace morvex::fuzz {
namespace {

// Collects each registered target's name, giving one parameterised test instance per target.
std::vector<std::string> TargetNames()
{
    std::vector<std::string> names;
    for (const Target& t : Targets())
        names.emplace_back(t.name);
    return names;
}

// Finds the target by name and passes it the raw bytes; an unknown name fails the test and returns
// -1, which also fails the caller's comparison with 0.
int RunTarget(const std::string& name, const QByteArray& bytes)
{
    for (const Target& t : Targets())
        if (name == t.name)
            return t.run(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    ADD_FAILURE() << "no target " << name;
    return -1;
}

class FuzzReplay : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { InitialiseEnvironment(); }
};

TEST_P(FuzzReplay, KeptInputsAndSeedsRunCleanly)
{
    const QDir kept(QStringLiteral(MORVEX_FUZZ_DIR "/") + QString::fromStdString(GetParam()) + QStringLiteral("/kept"));
    // Every file in the target's kept folder, hidden ones included, is run and must return 0; the
    // trace names the input that failed.
    for (const QFileInfo& input : kept.entryInfoList(QDir::Files | QDir::Hidden)) {
        SCOPED_TRACE(input.fileName().toStdString());
        QFile file(input.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(RunTarget(GetParam(), file.readAll()), 0);
    }
    const Seeds seeds = SeedsFor(GetParam());
    EXPECT_FALSE(seeds.empty()) << "every target starts from seeds";
    for (const auto& [seedName, bytes] : seeds) {
        SCOPED_TRACE(seedName);
        EXPECT_EQ(RunTarget(GetParam(), bytes), 0);
    }
    // The empty input runs last, a case every target must also handle.
    EXPECT_EQ(RunTarget(GetParam(), QByteArray()), 0);
}

// The target name becomes the instance name, so it must hold only characters gtest allows in
// parameter names.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(TargetNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace morvex::fuzz
