// Internet address test; see internet_address.h.
#include "core/internet_address.h"

namespace morvex {

bool IsURL(const QString& Text)
{
    return Text.contains(QLatin1String("http://"), Qt::CaseInsensitive)
        || Text.contains(QLatin1String("ftp://"), Qt::CaseInsensitive)
        || Text.contains(QLatin1String("mms://"), Qt::CaseInsensitive);
}

} // namespace morvex
