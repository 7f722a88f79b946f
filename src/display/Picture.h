#pragma once

#include "display/Clip.h"
#include "display/PictureLoader.h"

namespace tarvex {

/// A clip that shows a QImage in its box, below its children. Without a size of its own it has the image's.
class Picture : public tarvex::Clip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY imageChanged)
    /// Whether the image covers the box and is cropped, rather than lying wholly inside it.
    Q_PROPERTY(bool fill READ fills WRITE setFills NOTIFY imageChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    bool isEmpty() const { return m_image.isNull(); }

    void setScaling(Scaling scaling);
    bool fills() const { return m_scaling == Scaling::Fill; }
    void setFills(bool fills) { setScaling(fills ? Scaling::Fill : Scaling::Fit); }

    /// Loads a picture at the size of the box, in place of a load that is still under way. A failure leaves the image
    /// that is shown. \a done never runs before this returns.
    void showImage(const QUrl& address, std::function<void(bool loaded)> done = {});

signals:
    void imageChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;

private:
    QImage m_image;
    Scaling m_scaling = Scaling::Fit;
    bool m_textureIsStale = false;
    Live<> m_load;
};

/// Where something of size \a object lies when it is scaled, centred, into or over \a box.
QRectF fitIntoRect(QSizeF object, const QRectF& box, Scaling scaling);

} // namespace tarvex
