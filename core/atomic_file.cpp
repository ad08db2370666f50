// Temporary-file-and-rename saving; see atomic_file.h.
#include "core/atomic_file.h"

#include <QFile>
#include <QSaveFile>

namespace morvex {

bool WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes next to the target and renames on commit; on any error the target
    // keeps its old contents.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool ReadWholeFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

} // namespace morvex
