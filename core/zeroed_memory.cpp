// Zeroed pictures; see zeroed_memory.h.
#include "core/zeroed_memory.h"

namespace morvex {

QImage ZeroedImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    void* pixels = std::calloc(size_t(height), size_t(bytesPerLine));
    if (!pixels)
        return {};
    // The picture owns the block: the toolkit frees it with the picture's last copy.
    return QImage(
        static_cast<uchar*>(pixels), width, height, bytesPerLine, QImage::Format_RGB32,
        [](void* block) { std::free(block); }, pixels);
}

} // namespace morvex
