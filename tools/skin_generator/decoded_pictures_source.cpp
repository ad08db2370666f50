// Writes the decoded pictures as string literals: a compiler reads a literal of megabytes in a
// fraction of a second, where an initializer list of as many numbers takes far longer.
#include "tools/skin_generator/decoded_pictures_source.h"

namespace morvex::skinart {
namespace {

// Printable characters stand for themselves, everything else is a three-digit octal escape (an
// escape never takes more than three digits, so a digit after one stays a character of its own).
void AppendLiteral(QByteArray& out, const uchar* bytes, qsizetype size)
{
    constexpr qsizetype bytesPerLine = 40;
    for (qsizetype start = 0; start < size; start += bytesPerLine) {
        out += "    \"";
        for (qsizetype i = start; i < size && i < start + bytesPerLine; ++i) {
            const uchar c = bytes[i];
            if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"' && c != '?') {
                out += char(c);
            } else {
                out += '\\';
                out += char('0' + ((c >> 6) & 7));
                out += char('0' + ((c >> 3) & 7));
                out += char('0' + (c & 7));
            }
        }
        out += "\"\n";
    }
}

} // namespace

QByteArray DecodedPicturesSource(const std::vector<std::pair<QString, QImage>>& pictures)
{
    QByteArray out =
        "// Written by morvex_skin_generator: the built-in skin's pictures, decoded.\n"
        "#include \"skin/decoded_skin_pictures.h\"\n\n"
        "namespace morvex {\nnamespace {\n\n";
    QByteArray table;
    for (const auto& [name, source] : pictures) {
        const QImage image = source.convertToFormat(QImage::Format_RGB32);
        const QByteArray symbol = "picture_" + name.toLatin1();
        out += "alignas(64) const char " + symbol + "[] =\n";
        for (int y = 0; y < image.height(); ++y)
            AppendLiteral(out, image.constScanLine(y), qsizetype(image.width()) * 4);
        out += "    ;\n\n";
        table += "    {\"" + name.toLatin1() + "\", " + QByteArray::number(image.width()) + ", "
                 + QByteArray::number(image.height()) + ", " + symbol + "},\n";
    }
    out += "} // namespace\n\nconst DecodedSkinPicture DecodedDefaultSkinPictures[] = {\n" + table + "};\n";
    out += "const int DecodedDefaultSkinPictureCount = " + QByteArray::number(qsizetype(pictures.size())) + ";\n\n";
    out += "} // namespace morvex\n";
    return out;
}

} // namespace morvex::skinart
