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
    // A child reports the end, because some objects (QMediaPlayer) cut their own connections as they go. An address
    // that stayed in the set would make the next object there closed from its birth.
    QObject::connect(new QObject(object), &QObject::destroyed, [object] { closedObjects.remove(object); });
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
