// Desktop opening through the user-interface service; see desktop_open.h.
#include "core/desktop_open.h"

#include "core/ui_service.h"

#include <QFileInfo>
#include <QUrl>

namespace morvex {

bool OpenDocumentFile(const QString& Path)
{
    // With no slash, lastIndexOf gives -1 and left(0) is empty, so the call refuses. "song.mp3"
    // opens nothing, while "/music/song.mp3" opens "/music/".
    const QString folder = Path.left(Path.lastIndexOf(u'/') + 1);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    return Ui().OpenLocalPath(folder);
}

bool OpenURLInBrowser(const QString& URL)
{
    // Surrounding whitespace is cut first. StrictMode rejects malformed addresses, and the host
    // test refuses forms such as "http:foo".
    const QUrl url(URL.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("ftp")))
        return false;
    return Ui().OpenWebAddress(url.toString(QUrl::FullyEncoded));
}

} // namespace morvex
