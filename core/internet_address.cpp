// Internet address test; see internet_address.h.
#include "core/internet_address.h"

#include "core/internet_address_markers.h"

namespace morvex {

bool IsURL(const QString& Text)
{
    // Each marker is plain ASCII, so a Latin-1 view of its bytes compares correctly, and the first
    // marker found anywhere ends the search.
    for (std::string_view marker : InternetAddressMarkers)
        if (Text.contains(QLatin1StringView(marker.data(), qsizetype(marker.size())), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace morvex
