/*
 * Turns a finger's moves into the y of one item, with a thumb that shows the place. ScrollAxis
 * holds the position; this code feeds it one drag step per frame while the finger is down, and
 * momentum ticks after the release. Both use the m_motion timer, so starting one ends the other.
 * placeItem() then copies the position to the item and the thumb.
 */
#include "controls/scrolling/ScrollArea.h"

#include "display/Skins.h"
#include "display/Tween.h"

#include <QQuickWindow>

namespace tarvex {

namespace {

/// The momentum ticks every 8.3 ms.
constexpr int ticksPerFrame = 2;
constexpr double thumbMargin = 2;
constexpr double thumbOpacity = 0.5;
constexpr auto thumbFadeTime = 50ms;

} // namespace

ScrollArea::ScrollArea(QQuickItem* parent)
    : Clip(parent)
    , m_thumb(Skins::create("ScrollThumb", this))
{
    setClip(true);
    setTouchable(true);
    connect(this, &QQuickItem::heightChanged, this, &ScrollArea::measure);
    connect(this, &Clip::pressed, this, &ScrollArea::startDrag);
    // Only noted here and read once a frame, because the axis takes the fling's speed from its
    // last two steps, which must be a frame apart.
    connect(this, &Clip::dragged, this, [this](QPointF finger) { m_finger = finger.y(); });
    connect(this, &Clip::released, this, &ScrollArea::startCoasting);
}

void ScrollArea::setItem(QQuickItem* item)
{
    m_item = item;
    if (item)
        connect(item, &QQuickItem::heightChanged, this, &ScrollArea::measure);
    measure();
    emit itemChanged();
}

void ScrollArea::itemChange(ItemChange change, const ItemChangeData& data)
{
    Clip::itemChange(change, data);
    // Qt keeps a filter only once per object, so coming back to the same window does not double
    // it.
    if (change == ItemSceneChange && data.window)
        data.window->installEventFilter(this);
}

// A press anywhere on the screen stops the coasting.
bool ScrollArea::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        stopCoasting();
    // The press still has to reach its item, which may be this area about to start a drag.
    return false;
}

void ScrollArea::measure()
{
    if (!m_item)
        return;
    // This also stops the motion and pulls the position into the new range: in an area 200 high,
    // an item at -250 that shrinks to 300 goes to -100.
    m_axis.setLengths(m_item->height(), height());
    m_item->setY(m_axis.position());
}

void ScrollArea::startDrag(QPointF finger)
{
    m_finger = finger.y();
    m_axis.grab();
    m_motion.cancel();
    m_motion = Clock::everyFrame(this, [this, pressedAt = m_finger] {
        m_axis.drag(m_finger - pressedAt);
        placeItem();
    });
}

void ScrollArea::startCoasting()
{
    m_axis.release();
    m_motion.cancel();
    m_motion = Clock::everyFrame(this, [this] {
        for (int tick = 0; tick < ticksPerFrame; ++tick)
            m_axis.coast();
        placeItem();
        if (!m_axis.isCoasting())
            m_motion.cancel();
    });
}

void ScrollArea::stopCoasting()
{
    if (!m_axis.isCoasting())
        return;
    // The timer may run on: its next frame finds the axis at rest and cancels it.
    m_axis.stop();
    placeItem();
}

void ScrollArea::placeItem()
{
    if (!m_item || !m_axis.scrolls())
        return;
    m_item->setY(m_axis.position());

    const auto [position, length] = m_axis.thumb();
    m_thumb->setPosition({width() - m_thumb->width() - thumbMargin, position});
    m_thumb->setHeight(length);
    m_thumb->setOpacity(thumbOpacity);
    // The fade starts over with each placement, so the thumb vanishes only once the motion has
    // ended.
    m_thumbFade.cancel();
    m_thumbFade = Tween(m_thumb, thumbFadeTime).to("opacity", 0).start();
}

} // namespace tarvex
