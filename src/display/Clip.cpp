/*
 * Wraps a skin in an item that turns mouse events into presses and keeps size and stacking in
 * order. Changes of frame, label and color are announced by signals. m_finger holds a press from
 * mousePressEvent() until liftFinger() empties it, on a release or an ungrab. dispose() runs the
 * close hooks first and takes the clip out of the scene last; after that, moves and releases emit
 * nothing.
 */
#include "display/Clip.h"

#include "config/Settings.h"
#include "display/Skins.h"

namespace tarvex {

namespace {

void takeOutOfScene(QQuickItem* item)
{
    closeAndRelease(item);
    item->setVisible(false);
    item->setParentItem(nullptr);
}

} // namespace

Clip::Clip(QQuickItem* parent)
    : QQuickItem(parent)
{
    setTransformOrigin(TopLeft);
}

void Clip::setFrame(int frame)
{
    if (std::exchange(m_frame, frame) != frame)
        emit lookChanged();
}

void Clip::setLabel(const QString& label)
{
    if (std::exchange(m_label, label) != label)
        emit lookChanged();
}

void Clip::setColor(Rgb color)
{
    m_color = QColor::fromRgb(color);
    emit colorChanged();
}

void Clip::setTouchable(bool touchable)
{
    // Touches arrive as mouse events, of the first finger only.
    setAcceptedMouseButtons(touchable ? Qt::LeftButton : Qt::NoButton);
    emit touchableChanged();
}

void Clip::onPress(QObject* owner, Callback action)
{
    setTouchable(true);
    listen(this, &Clip::pressed, owner, std::move(action));
}

void Clip::setSkin(const QString& name)
{
    if (m_skin) {
        // The old skin must not resize the clip any more, since its handler reads m_skin, which is
        // about to change.
        m_skin->disconnect(this);
        takeOutOfScene(m_skin);
    }
    m_skin = Skins::create(name, this);
    // The skin goes below the children that the clip already has, or it would cover them.
    if (QQuickItem* lowest = childItems().constFirst(); lowest != m_skin)
        m_skin->stackBefore(lowest);

    const auto followSkin = [this] { setImplicitSize(m_skin->width(), m_skin->height()); };
    connect(m_skin, &QQuickItem::widthChanged, this, followSkin);
    connect(m_skin, &QQuickItem::heightChanged, this, followSkin);
    // Has to come before fitSkin(): a clip without a size is still 0 wide, and would squeeze the
    // skin to nothing.
    followSkin();
    fitSkin();
}

void Clip::setThemedSkin(const QString& name)
{
    setSkin(name + (Settings::isClassicTheme() ? "T1" : "T2"));
}

void Clip::bringToFront()
{
    // A clip without a parent counts as its own topmost sibling, so nothing happens.
    if (QQuickItem* top = parentItem() ? parentItem()->childItems().constLast() : this; top != this)
        stackAfter(top);
}

void Clip::sendToBack()
{
    if (QQuickItem* bottom = parentItem() ? parentItem()->childItems().constFirst() : this; bottom != this)
        stackBefore(bottom);
}

void Clip::keepCentred(QPoint offset)
{
    const auto centre = [this, offset] {
        // For a design area of 1000 by 600 and a clip of 400 by 301, the spare 600 by 299 puts it
        // at 300, 149, in whole pixels.
        const QSize spare = Settings::appResolution - size().toSize();
        setPosition(QPoint(spare.width() / 2, spare.height() / 2) + offset);
    };
    connect(this, &QQuickItem::heightChanged, this, centre);
    centre();
}

void Clip::dispose()
{
    if (m_closeHookRan)
        return;
    // The hooks run from the outside in, while the scene is still whole. An inner clip is marked
    // by its hook, so a later dispose() of its own returns at once.
    runCloseHook();
    for (Clip* inner : findChildren<Clip*>())
        inner->runCloseHook();
    takeOutOfScene(this);
}

void Clip::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    QQuickItem::geometryChange(geometry, previous);
    if (m_skin && geometry.size() != previous.size())
        fitSkin();
}

void Clip::mousePressEvent(QMouseEvent* event)
{
    m_finger = event->position();
    emit downChanged();
    emit pressed(event->position());
    // A clip that its own press has hidden or disabled will not be told of the release.
    if (!isVisible() || !isEnabled())
        mouseUngrabEvent();
}

void Clip::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press has come as a press already. Refusing this would cost a finger its release.
    event->accept();
}

void Clip::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_finger || !isOpen(this))
        return;
    m_finger = event->position();
    emit dragged(event->position());
}

void Clip::mouseReleaseEvent(QMouseEvent* event)
{
    if (!liftFinger())
        return;
    emit released(event->position());
    // Asked again, because a handler of released() may have disposed of the clip.
    if (contains(event->position()) && isOpen(this))
        emit clicked();
}

void Clip::mouseUngrabEvent()
{
    // An ungrab carries no position, so the last known one is reported. After a normal release no
    // finger is left, and released() is not sent twice.
    if (const auto finger = liftFinger())
        emit released(*finger);
}

QQuickItem* Clip::findItem(const QString& name) const
{
    QList<QQuickItem*> queue = childItems();
    // The queue grows during the walk, so children are checked before grandchildren and the first
    // match is the nearest. An index stays valid when the list reallocates.
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (queue[i]->objectName() == name)
            return queue[i];
        queue += queue[i]->childItems();
    }
    return nullptr;
}

void Clip::adopt(QQuickItem* child)
{
    // Both parents are needed: dispose() finds inner clips by the QObject parent, while drawing
    // and findItem() follow the parent item.
    child->setParent(this);
    child->setParentItem(this);
    if (QQuickItem* top = childItems().constLast(); top != child)
        child->stackAfter(top);
}

void Clip::fitSkin()
{
    // Only where they differ, because setting a side ends the skin's own binding of it.
    if (m_skin->width() != width())
        m_skin->setWidth(width());
    if (m_skin->height() != height())
        m_skin->setHeight(height());
}

std::optional<QPointF> Clip::liftFinger()
{
    // The finger is forgotten even when the clip has closed.
    const auto finger = std::exchange(m_finger, std::nullopt);
    if (!finger || !isOpen(this))
        return std::nullopt;
    emit downChanged();
    return finger;
}

void Clip::runCloseHook()
{
    // Marked before the call, so a close() that disposes of its own clip does not recurse.
    if (!std::exchange(m_closeHookRan, true))
        close();
}

void destroyDisplayObject(Clip* clip)
{
    if (clip)
        clip->dispose();
}

} // namespace tarvex
