#include "media/VideoSurfaces.h"

#include "display/Skins.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVideoFrame>
#include <QVideoSink>

namespace tarvex::VideoSurfaces {

namespace {

/// Each lives as long as its window.
QList<QPointer<QQuickItem>> spares;

QQuickItem* spareIn(const QQuickWindow* window)
{
    spares.removeIf([](const QPointer<QQuickItem>& surface) { return !surface; });
    const auto found =
        std::ranges::find(spares, window, [](const QPointer<QQuickItem>& surface) { return surface->window(); });
    return found == spares.end() ? nullptr : found->get();
}

void rest(QQuickItem* surface, QQuickWindow* window)
{
    surface->setVisible(false);
    surface->setParent(window->contentItem());
    surface->setParentItem(window->contentItem());
}

} // namespace

QQuickItem* take(QQuickItem* into)
{
    QQuickItem* surface = spareIn(into->window());
    if (!surface)
        return Skins::create("VideoSurface", into);
    spares.removeOne(surface);
    surface->setParent(into);
    surface->setParentItem(into);
    surface->setVisible(true);
    return surface;
}

void giveBack(QQuickItem* surface, QObject* player)
{
    QQuickWindow* window = surface->window();
    if (!window)
        return;
    rest(surface, window);
    // A child tells of the end, because the player cuts its own connections as it goes.
    QObject::connect(new QObject(player), &QObject::destroyed, surface, [surface] {
        // Or the next video would open on the last frame of this one.
        surface->property("videoSink").value<QVideoSink*>()->setVideoFrame({});
        spares.append(surface);
    });
}

void prepare(QQuickWindow* window)
{
    if (!spareIn(window)) {
        QQuickItem* surface = Skins::create("VideoSurface", window->contentItem());
        rest(surface, window);
        spares.append(surface);
    }
}

} // namespace tarvex::VideoSurfaces
