// The program's registry of named built-in resources: the files of the built-in skin live here
// instead of on disk, each under its file name without the extension ("morvexskin",
// "Deck_BackgroundImageNOTActive", "readme", ...) with a type tag ("INI", "TXT", "BMP").
//
// The built-in skin's start routine (RegisterDefaultSkinResources) fills it once at program
// start; the skin loader reads from it by name every time "Default" (or a missing file of a
// folder skin) is loaded. Registering a name again replaces the earlier entry.
#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <vector>

namespace morvex {

struct BuiltInResourceEntry {
    QString name;
    QString type;
    QByteArray bytes;
};

void RegisterBuiltInResource(const QString& name, const QString& type, const QByteArray& bytes);
// The bytes of the named resource (letter case counts), or nullptr when none is registered.
const QByteArray* FindBuiltInResource(const QString& name);
// Every resource in the order of registration.
std::vector<BuiltInResourceEntry> BuiltInResources();
// Replaces the whole registry (tests put their own skin in place and the real one back).
void ReplaceBuiltInResources(std::vector<BuiltInResourceEntry> entries);

// Raised when the skin loader asks for a resource that is not registered; its text is
// "Resource" + name + "is missing", the message the loader has always given.
class MissingResourceError : public std::runtime_error {
public:
    explicit MissingResourceError(const QString& name);
};

// The bytes of the named resource; raises MissingResourceError when it is not registered.
const QByteArray& BuiltInResource(const QString& name);

} // namespace morvex
