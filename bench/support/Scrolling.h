#pragma once

#include <QQmlEngine>
#include <QQuickItem>

#include <functional>

namespace tarvex::bench {

/// A list in a window, and the way to move it.
struct ScrolledView {
    QQuickItem* item;
    std::function<void(double position)> scrollTo;
};

/// How far views are scrolled: over \a rows rows (or columns) and back.
struct Route {
    int rowLength;
    int rows;
};

/// What a scrolled frame of each view costs, in milliseconds. The views take turns, row by row, so that they meet the
/// same load, and the frames that bring in a row count with those that only draw. Needs the basic render loop.
QList<double> scrolledFrameTimes(const QList<ScrolledView>& views, const Route& route);

/// A yardstick: a view of Qt Quick's own, with none of the application's code.
class BareView {
public:
    enum class Kind { List, Grid };

    /// The least that a list of drinks or a grid of dishes could be. Each of \a rows is a map of "image", "name",
    /// "price" and, in a list, "facts".
    BareView(Kind kind, const QVariantList& rows, QQuickItem* parent);
    /// The view that the QML file at \a address makes, of \a rows.
    BareView(const QUrl& address, Qt::Orientation orientation, const QVariantList& rows, QQuickItem* parent);

    /// Scrolled from the start of its content, as a touch list is.
    ScrolledView scrolled() const;

private:
    const Qt::Orientation m_orientation;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_view;
};

} // namespace tarvex::bench
