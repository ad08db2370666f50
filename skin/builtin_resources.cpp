// Named built-in resources, kept in one process-wide table for the whole run.
#include "skin/builtin_resources.h"

#include <QHash>

namespace morvex {
namespace {

struct Resource {
    QString type;
    QByteArray bytes;
};

QHash<QString, Resource>& Registry()
{
    static QHash<QString, Resource> registry;
    return registry;
}

} // namespace

void RegisterBuiltInResource(const QString& name, const QString& type, const QByteArray& bytes)
{
    Registry().insert(name, Resource{type, bytes});
}

const QByteArray* FindBuiltInResource(const QString& name)
{
    const auto it = Registry().constFind(name);
    return it == Registry().constEnd() ? nullptr : &it->bytes;
}

void ClearBuiltInResources() { Registry().clear(); }

MissingResourceError::MissingResourceError(const QString& name)
    : std::runtime_error(QStringLiteral("Resource%1is missing").arg(name).toStdString())
{
}

const QByteArray& BuiltInResource(const QString& name)
{
    if (const QByteArray* bytes = FindBuiltInResource(name))
        return *bytes;
    throw MissingResourceError(name);
}

} // namespace morvex
