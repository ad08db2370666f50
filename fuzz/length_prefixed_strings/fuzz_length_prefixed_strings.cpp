// Length-prefixed strings of the binary files (playlists, the library, plug-in item streams):
// texts and byte strings read one after another until the stream ends or is damaged.
#include "fuzz/fuzz_target.h"

#include "core/length_prefixed_strings.h"

#include <QBuffer>

MORVEX_FUZZ_TARGET(length_prefixed_strings)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    for (bool text = true;; text = !text) {
        QString s;
        QByteArray b;
        if (!(text ? morvex::ReadStreamString(buffer, s) : morvex::ReadStreamBytes(buffer, b)))
            break;
    }
    return 0;
}
