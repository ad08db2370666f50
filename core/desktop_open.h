// Handing folders and web addresses to the desktop. Only what the user plainly meant is
// handed over: a folder that exists on this machine to the file manager, a web address to
// the browser; never a file to "its" program.
#pragma once

#include <QString>

namespace morvex {

// Opens the folder part of Path (everything up to and including its last "/") in the file
// manager, when that is an existing local folder. Callers passing a folder end it with "/".
// True when it was handed to the desktop.
bool OpenDocumentFile(const QString& Path);

// Opens an http, https or ftp address in the web browser; anything else is refused.
bool OpenURLInBrowser(const QString& URL);

} // namespace morvex
