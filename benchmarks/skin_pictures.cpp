// Decoding every picture of the built-in skin from its embedded BMP bytes, as each start of the
// program does before the main window's first paint.
#include "core/bmp_files.h"
#include "skin/default_skin_files.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace morvex;

const std::vector<QByteArray>& BuiltInPictureFiles()
{
    static const std::vector<QByteArray> files = [] {
        std::vector<QByteArray> list;
        for (const DefaultSkinResource& resource : DefaultSkinResources())
            if (resource.type == QLatin1String("BMP"))
                list.push_back(EmbeddedDefaultSkinFile(resource.name));
        return list;
    }();
    return files;
}

void BM_ReadBuiltInSkinPictures(benchmark::State& state)
{
    const std::vector<QByteArray>& files = BuiltInPictureFiles();
    int64_t pixels = 0;
    for (auto _ : state) {
        for (const QByteArray& bytes : files) {
            const QImage picture = ReadBmpPicture(bytes);
            benchmark::DoNotOptimize(picture.constBits());
            pixels += int64_t(picture.width()) * picture.height();
        }
    }
    state.counters["pictures"] = double(files.size());
    state.SetItemsProcessed(pixels);
}
BENCHMARK(BM_ReadBuiltInSkinPictures)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
