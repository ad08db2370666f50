// Keeping a damaged file beside it; see damaged_file.h.
#include "core/damaged_file.h"

#include "core/ui_service.h"

#include <QFile>

namespace morvex {

namespace {

constexpr int kMaximumCopies = 1000;

} // namespace

QString KeepDamagedFile(const QString& FileName)
{
    const QString base = FileName + QStringLiteral(".damaged");
    for (int number = 0; number < kMaximumCopies; ++number) {
        const QString copy = number == 0 ? base : base + u'.' + QString::number(number);
        if (QFile::exists(copy))
            continue;
        // QFile::copy never overwrites, so a copy made meanwhile by someone else stays.
        return QFile::copy(FileName, copy) ? copy : QString();
    }
    return {};
}

void ReportDamagedFile(const QString& failure, const QString& FileName)
{
    const QString copy = KeepDamagedFile(FileName);
    ShowMessage(failure + u'\n'
                + (copy.isEmpty() ? QStringLiteral("The damaged file could not be kept: ") + FileName
                                  : QStringLiteral("The damaged file was kept as ") + copy));
}

} // namespace morvex
