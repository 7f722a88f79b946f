#pragma once

#include "base/Clock.h"
#include "controls/scrolling/ScrollAxis.h"
#include "display/Clip.h"

namespace tarvex {

/// A window onto one taller child, which a finger drags and flings up and down. ScrollingText.qml puts a text into one.
class ScrollArea : public tarvex::Clip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)

public:
    explicit ScrollArea(QQuickItem* parent = nullptr);

    QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);

signals:
    void itemChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void measure();
    void startDrag(QPointF finger);
    void startCoasting();
    void stopCoasting();
    void placeItem();

    QPointer<QQuickItem> m_item;
    QQuickItem* m_thumb;
    ScrollAxis m_axis;
    double m_finger = 0;
    /// The frames of a drag or of the coasting after it.
    Timer m_motion;
    Timer m_thumbFade;
};

} // namespace tarvex
