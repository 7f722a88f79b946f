/*
 * Measures what frames cost while views scroll, by moving a view and having its window draw at
 * once. scrolledFrameTimes() hides all views, then walks the route row by row and lets
 * meanFrameTime() show, scroll and hide one view at a time. BareView makes a plain view from QML
 * and hands out the function that moves it, so it must outlive the ScrolledView it returns.
 */
#include "support/Scrolling.h"

#include "support/Figures.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickWindow>

namespace tarvex::bench {

namespace {

/// A brisk flick moves about so far from one frame to the next.
constexpr int pixelsInFrame = 30;

// sendEvent() delivers the event before it returns, so the drawing falls within the time measured
// around it.
void drawFrame(const ScrolledView& view)
{
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(view.item->window(), &frame);
}

double meanFrameTime(const ScrolledView& view, int from, int to)
{
    // A row of 100 pixels makes 3 frames, at 33, 66 and 100. The distance must be at least
    // pixelsInFrame, because the time is divided by the number of frames.
    const int frames = std::abs(to - from) / pixelsInFrame;
    view.item->setVisible(true);
    view.scrollTo(from);
    // Draws the starting position before the clock runs, so that showing the view and jumping
    // there do not count.
    drawFrame(view);
    Timings stretch;
    stretch.time([&] {
        for (int frame = 1; frame <= frames; ++frame) {
            const int position = from + (to - from) * frame / frames;
            view.scrollTo(position);
            drawFrame(view);
        }
    });
    view.item->setVisible(false);
    return stretch.median() / frames;
}

} // namespace

QList<double> scrolledFrameTimes(const QList<ScrolledView>& views, const Route& route)
{
    // Rises to the far end and falls back: 3 rows of 100 pixels give 0, 100, 200, 300, 200, 100,
    // 0.
    const auto positionAt = [&route](int step) { return (route.rows - std::abs(route.rows - step)) * route.rowLength; };
    for (const ScrolledView& view : views)
        view.item->setVisible(false);

    QList<Timings> timings(views.size());
    for (int step = 0; step < 2 * route.rows; ++step) {
        for (int view = 0; view < views.size(); ++view)
            timings[view].add(meanFrameTime(views[view], positionAt(step), positionAt(step + 1)));
    }
    QList<double> medians;
    for (const Timings& timing : std::as_const(timings))
        medians << timing.median();
    return medians;
}

BareView::BareView(Kind kind, const QVariantList& rows, QQuickItem* parent)
    : BareView(QUrl(kind == Kind::List ? "qrc:/BareList.qml" : "qrc:/BareGrid.qml"),
               kind == Kind::List ? Qt::Vertical : Qt::Horizontal, rows, parent)
{}

BareView::BareView(const QUrl& address, Qt::Orientation orientation, const QVariantList& rows, QQuickItem* parent)
    : m_orientation(orientation)
{
    QQmlComponent component(&m_engine, address);
    m_view.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"model", rows}})));
    if (!m_view)
        qFatal("%s", qPrintable(component.errorString()));
    // This only places the view in the scene. m_view remains its owner.
    m_view->setParentItem(parent);
}

ScrolledView BareView::scrolled() const
{
    const bool vertical = m_orientation == Qt::Vertical;
    const char* axis = vertical ? "contentY" : "contentX";
    // Content starts at its origin less the margin: with an origin of 0 and a margin of 20,
    // position 0 means -20. The start is read once, here, and not on each move.
    const double start = m_view->property(vertical ? "originY" : "originX").toDouble()
                         - m_view->property(vertical ? "topMargin" : "leftMargin").toDouble();
    return {m_view.get(), [this, axis, start](double position) { m_view->setProperty(axis, start + position); }};
}

} // namespace tarvex::bench
