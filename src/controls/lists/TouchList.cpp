/*
 * Runs a touch list by handing rows to the view of its skin and turning taps, the wheel and the
 * thumb into a selection or a scroll position. Positions count from 0 at the start of the list,
 * and startOfContent() converts them to the view's own coordinates. Changes of motion from the
 * view, a glide or the thumb are brought to updateMotion(), which compares them with m_moving,
 * pauses the thumbnails and reports when the list rests. A change of rows is followed by layOut(),
 * so that lengths read afterwards belong to the new rows.
 */
#include "controls/lists/TouchList.h"

#include "config/Settings.h"
#include "controls/lists/RowModel.h"
#include "controls/lists/ThumbnailCache.h"
#include "display/Tween.h"

namespace tarvex {

namespace {

// Reads the id through the meta object, so the row type need not be known here. The entry must
// hold a gadget, as the pointer from metaObject() is used unchecked.
int idOf(const QVariant& entry)
{
    const QMetaObject* type = entry.metaType().metaObject();
    return type->property(type->indexOfProperty("id")).readOnGadget(entry.constData()).toInt();
}

} // namespace

TouchRow::TouchRow(QQuickItem* parent)
    : Clip(parent)
{
    setTouchable(true);
    // The row is read at the time of the tap, so a delegate whose row has changed since selects
    // the current one.
    connect(this, &Clip::clicked, this, [this] {
        if (TouchList* list = TouchList::around(this))
            list->select(m_row);
    });
}

TouchList::TouchList(const QString& skin, Qt::Orientation orientation)
    : m_orientation(orientation)
    , m_model(new RowModel(this))
    , m_thumbnails(new ThumbnailCache(this))
{
    // The skin has to be set before its parts are looked up. The view is required, the thumb is
    // optional.
    setSkin(skin);
    m_view = part<QQuickItem>("view");
    m_view->setProperty("model", QVariant::fromValue<QObject*>(m_model));
    // The view's class is private to Qt, so its signal is only known by name.
    connect(m_view, SIGNAL(movingChanged()), this, SLOT(followView()));
    if (Clip* thumb = findPart("scrollThumb"))
        attachThumb(thumb);

    // The callback is fetched when the delay ends, so one added after construction still runs.
    // Emptying m_created first makes it run once and lets it register another.
    Clock::after(Settings::touchListShowDelay, this, [this] {
        if (const Callback created = std::exchange(m_created, {}))
            created();
    });
}

TouchList* TouchList::around(const QQuickItem* item)
{
    for (QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (auto* list = qobject_cast<TouchList*>(outer))
            return list;
    }
    return nullptr;
}

int TouchList::rowCount() const
{
    return m_model->rowCount();
}

QVariant TouchList::rowAt(int row) const
{
    return m_model->entries().value(row);
}

double TouchList::scrollPosition() const
{
    return viewValue("contentX", "contentY") - startOfContent();
}

double TouchList::maxScrollPosition() const
{
    // With margins of 10 at both ends, 500 of content and a view of 400, the last position is 120.
    // Content shorter than the view gives 0, which also keeps the clamp in scrollTo() valid.
    const double length = viewValue("leftMargin", "topMargin") + viewValue("contentWidth", "contentHeight")
                          + viewValue("rightMargin", "bottomMargin");
    return std::max(0.0, length - lengthOf(m_view));
}

void TouchList::scrollTo(double position, Duration duration)
{
    // An old glide or flick would go on writing the content position against the new scroll.
    stopMoving();
    position = std::clamp(position, 0.0, maxScrollPosition());
    if (duration == Duration::zero()) {
        moveTo(position);
    } else {
        // The new Tween replaces the cancelled one in m_glide. Its end callback lets
        // updateMotion() notice the rest, while the call below marks the start.
        m_glide =
            Tween(m_view, duration).to(contentPosition(), startOfContent() + position).easing(Ease::Out).start([this] {
                updateMotion();
            });
    }
    updateMotion();
}

void TouchList::addCreationCompleteEvent(Callback callback)
{
    m_created = std::move(callback);
}

void TouchList::removeCreationCompleteEvent()
{
    m_created = {};
}

void TouchList::addItemSelectEvent(std::function<void(int id)> callback)
{
    m_selected = std::move(callback);
}

void TouchList::removeItemSelectEvent()
{
    m_selected = {};
}

void TouchList::removeAllEvents()
{
    removeCreationCompleteEvent();
    removeItemSelectEvent();
}

void TouchList::select(int row)
{
    // The exchange comes last, so a row out of range leaves the selection as it was. A valid row
    // is stored even when no callback is set.
    if (row < 0 || row >= rowCount() || std::exchange(m_selectedRow, row) == row)
        return;
    // A copy, because the callback may well remove itself.
    if (const auto selected = m_selected)
        selected(idOf(rowAt(row)));
}

void TouchList::clearSelection()
{
    // With no row remembered, a tap on the row selected before is reported again.
    m_selectedRow = -1;
}

void TouchList::removeLastRow()
{
    m_model->removeLast();
    layOut();
}

void TouchList::setThumbColor(Rgb color)
{
    // Needs a skin with a thumb, since m_thumb stays null without one.
    m_thumb->setColor(color);
}

Rgb TouchList::brandThumbColor()
{
    return Settings::branding == Branding::TARVEX ? Settings::themeListScrollThumbColor
                                                  : Settings::brandVars().mainCorporateColor;
}

void TouchList::wheelEvent(QWheelEvent* event)
{
    // Only a list that scrolls sideways lets the wheel through to here.
    if (m_orientation == Qt::Horizontal)
        scrollTo(scrollPosition() - event->angleDelta().y());
}

// Called when the guest starts or ends a drag or flick. A glide gives way at once, or both would
// move the content.
void TouchList::followView()
{
    if (m_view->property("moving").toBool())
        m_glide.cancel();
    updateMotion();
}

void TouchList::replaceEntries(const QVariantList& entries)
{
    clearSelection();
    m_model->replace(entries);
    // The layout must come before the scroll, which reads the origin and length of the new
    // content.
    layOut();
    scrollTo(0);
}

void TouchList::insertEntries(int before, const QVariantList& entries)
{
    m_model->insert(before, entries);
    layOut();
}

void TouchList::attachThumb(Clip* thumb)
{
    m_thumb = thumb;
    setThumbColor(brandThumbColor());
    connect(thumb, &Clip::pressed, this, [this](QPointF finger) {
        // Remembers where along the thumb the finger took hold, so the thumb does not jump to the
        // finger when the drag begins.
        m_thumbGrip = along(finger);
        stopMoving();
    });
    connect(thumb, &Clip::dragged, this, [this](QPointF finger) {
        // In a view of 400 with a thumb of 100, the thumb can travel 300. A finger at 160 that
        // holds the thumb at 10 puts its start at 150, half the travel, so the list goes to half
        // of maxScrollPosition(). A thumb as long as the view has no travel and would divide by
        // zero.
        const double travel = lengthOf(m_view) - lengthOf(m_thumb);
        const double start = along(m_thumb->mapToItem(m_view, finger)) - m_thumbGrip;
        if (travel > 0)
            moveTo(std::clamp(start / travel, 0.0, 1.0) * maxScrollPosition());
    });
    connect(thumb, &Clip::released, this, &TouchList::updateMotion);
}

void TouchList::layOut()
{
    QMetaObject::invokeMethod(m_view, "forceLayout");
}

void TouchList::stopMoving()
{
    // A scroll that is broken off for another has not come to rest.
    const QSignalBlocker quiet(this);
    m_glide.cancel();
    QMetaObject::invokeMethod(m_view, "cancelFlick");
    // Records the stop in m_moving while signals are blocked, so a later call finds no change and
    // does not report it.
    updateMotion();
}

void TouchList::moveTo(double position)
{
    m_view->setProperty(contentPosition(), startOfContent() + position);
}

// Acts on a change only, however often it is called. The exchange runs before isOpen() is asked,
// so m_moving stays current in a list that is not open.
void TouchList::updateMotion()
{
    const bool moving = m_view->property("moving").toBool() || m_glide.isActive() || (m_thumb && m_thumb->isDown());
    if (std::exchange(m_moving, moving) == moving || !isOpen(this))
        return;
    m_thumbnails->setPaused(moving);
    if (!moving)
        emit scrollCompleted();
}

double TouchList::viewValue(const char* horizontal, const char* vertical) const
{
    return m_view->property(m_orientation == Qt::Vertical ? vertical : horizontal).toDouble();
}

double TouchList::startOfContent() const
{
    // A view with origin 0 and a margin of 10 rests at -10, which is position 0 to the callers.
    return viewValue("originX", "originY") - viewValue("leftMargin", "topMargin");
}

} // namespace tarvex
