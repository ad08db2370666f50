// Build-time seed writer: make_seeds <target> <folder> writes the target's seeds into folder.
#include "fuzz/fuzz_seeds.h"
#include "fuzz/fuzz_target.h"

#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    // Exactly two arguments; anything else prints the usage and exits with 2.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <target> <folder>\n", argv[0]);
        return 2;
    }
    // Set up before SeedsFor, so seeds are built in the same environment the targets run in.
    morvex::fuzz::InitialiseEnvironment();
    const QString folder = QString::fromLocal8Bit(argv[2]) + u'/';
    QDir().mkpath(folder);
    const auto seeds = morvex::fuzz::SeedsFor(argv[1]);
    if (seeds.empty()) {
        std::fprintf(stderr, "no seeds for %s\n", argv[1]);
        return 1;
    }
    for (const auto& [name, bytes] : seeds) {
        QFile file(folder + QString::fromStdString(name));
        // A failed open or short write exits with 1; files written before it stay.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return 1;
    }
    return 0;
}
