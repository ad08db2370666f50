// Named built-in resources, kept in one process-wide table for the whole run, in the order
// they were registered.
#include "skin/builtin_resources.h"

#include <algorithm>

namespace morvex {
namespace {

// A function-local static, built on first use, so registration from any file's start-up does not
// depend on the order in which files are initialised.
std::vector<BuiltInResourceEntry>& Registry()
{
    static std::vector<BuiltInResourceEntry> registry;
    return registry;
}

// Exact QString comparison, so letter case counts; the pointer goes stale once a push_back
// reallocates or the registry is replaced.
BuiltInResourceEntry* Find(const QString& name)
{
    auto& registry = Registry();
    const auto it =
        std::find_if(registry.begin(), registry.end(), [&](const BuiltInResourceEntry& e) { return e.name == name; });
    return it == registry.end() ? nullptr : &*it;
}

} // namespace

void RegisterBuiltInResource(const QString& name, const QString& type, const QByteArray& bytes)
{
    // A repeated name is overwritten where it stands, keeping its first position in the order.
    if (BuiltInResourceEntry* entry = Find(name))
        *entry = BuiltInResourceEntry{name, type, bytes};
    else
        Registry().push_back(BuiltInResourceEntry{name, type, bytes});
}

const QByteArray* FindBuiltInResource(const QString& name)
{
    const BuiltInResourceEntry* entry = Find(name);
    return entry ? &entry->bytes : nullptr;
}

// Returns a copy, so the caller's list is unaffected by later registrations.
std::vector<BuiltInResourceEntry> BuiltInResources()
{
    return Registry();
}

void ReplaceBuiltInResources(std::vector<BuiltInResourceEntry> entries)
{
    Registry() = std::move(entries);
}

// The name sits between the words with no spaces: "Deck_Text" gives "ResourceDeck_Textis missing".
MissingResourceError::MissingResourceError(const QString& name)
    : std::runtime_error(QStringLiteral("Resource%1is missing").arg(name).toStdString())
{
}

// The reference points into the registry and lasts only until the registry changes.
const QByteArray& BuiltInResource(const QString& name)
{
    if (const QByteArray* bytes = FindBuiltInResource(name))
        return *bytes;
    throw MissingResourceError(name);
}

} // namespace morvex
