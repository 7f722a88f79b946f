#include "base/Lifetime.h"

#include <QSet>

namespace tarvex {

namespace {

QSet<const QObject*> closedObjects;

} // namespace

void closeAndRelease(QObject* object)
{
    if (!object || closedObjects.contains(object))
        return;
    closedObjects.insert(object);
    QObject::connect(object, &QObject::destroyed, [object] { closedObjects.remove(object); });
    object->deleteLater();
}

bool isOpen(const QObject* object)
{
    for (const QObject* ancestor = object; ancestor; ancestor = ancestor->parent()) {
        if (closedObjects.contains(ancestor))
            return false;
    }
    return object != nullptr;
}

} // namespace tarvex
