#pragma once

#include "base/Lifetime.h"
#include "config/Branding.h"
#include "display/TextField.h"

#include <QQuickItem>

namespace tarvex {

/// The building block of both display layers: an item with named parts, a state that its skin draws, and presses.
///
/// Skins are QML files without logic. They name their parts with objectName and draw according to frame, label and
/// color; C++ finds the parts and sets those. A class that skins use names its base with the namespace, or qmllint
/// cannot follow it.
class Clip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The state by number, from 1.
    Q_PROPERTY(int frame MEMBER m_frame NOTIFY lookChanged)
    /// The state by name.
    Q_PROPERTY(QString label MEMBER m_label NOTIFY lookChanged)
    /// The colour that the skin paints this clip in.
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)
    /// Whether the clip takes presses, and so keeps them from whatever lies below it.
    Q_PROPERTY(bool touchable READ isTouchable WRITE setTouchable NOTIFY touchableChanged)
    /// Whether a finger that came down on the clip has not been lifted yet.
    Q_PROPERTY(bool down READ isDown NOTIFY downChanged)

public:
    explicit Clip(QQuickItem* parent = nullptr);

    int frame() const { return m_frame; }
    void setFrame(int frame);
    QString label() const { return m_label; }
    void setLabel(const QString& label);
    QColor color() const { return m_color; }
    void setColor(Rgb color);

    bool isTouchable() const { return acceptedMouseButtons() != Qt::NoButton; }
    void setTouchable(bool touchable);
    bool isDown() const { return m_finger.has_value(); }
    /// Makes the clip touchable and runs \a action whenever a finger comes down on it.
    void onPress(QObject* owner, Callback action);

    /// Dresses the clip in the QML file of that name, in place of its previous skin. A clip without a size of its
    /// own takes the skin's; otherwise the skin takes the clip's.
    void setSkin(const QString& name);
    /// The skin \a name plus "T1" in the classic theme, or plus "T2".
    void setThemedSkin(const QString& name);
    QQuickItem* skin() const { return m_skin; }

    /// The nearest descendant of that name, or null.
    template <typename T = Clip>
    T* findPart(const QString& name) const
    {
        return qobject_cast<T*>(findItem(name));
    }

    /// A part that the skin must have.
    template <typename T = Clip>
    T* part(const QString& name) const
    {
        T* found = findPart<T>(name);
        if (!found)
            qFatal("%s has no part \"%s\" of the type asked for", metaObject()->className(), qPrintable(name));
        return found;
    }

    TextField textField(const QString& name) const { return TextField(part<QQuickItem>(name)); }

    /// Takes \a child over and puts it above the other children, also when it is one of them already.
    template <typename T>
    T* addChild(T* child)
    {
        adopt(child);
        return child;
    }

    void bringToFront();
    void sendToBack();
    /// Keeps the clip in the middle of the design area, moved by \a offset, also when its height changes.
    void keepCentred(QPoint offset = {});

    /// Ends the clip: runs the close hooks of it and of the clips in it, takes it out of the scene and drops every
    /// call, tween, request and load that it or they own. Safe from inside its own handlers, and more than once.
    void dispose();

signals:
    void lookChanged();
    void colorChanged();
    void touchableChanged();
    void downChanged();

    /// Positions are in the clip's own coordinates.
    void pressed(QPointF position);
    void dragged(QPointF position);
    /// The finger was lifted, anywhere, or the press was taken over by a scrolling list.
    void released(QPointF position);
    /// Follows released() when the finger was lifted over the clip.
    void clicked();

protected:
    /// The close hook: runs once, while the clip is still whole.
    virtual void close() {}

    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    QQuickItem* findItem(const QString& name) const;
    void adopt(QQuickItem* child);
    void fitSkin();
    /// Where the finger was, unless none was down or the clip has closed.
    std::optional<QPointF> liftFinger();
    void runCloseHook();

    int m_frame = 1;
    QString m_label;
    QColor m_color;
    QPointer<QQuickItem> m_skin;
    std::optional<QPointF> m_finger;
    bool m_closeHookRan = false;
};

/// Disposes of a clip that may be null or gone already.
void destroyDisplayObject(Clip* clip);

} // namespace tarvex
