/*
 * Shows one image as a textured scene graph node and loads new ones into it. The setters store
 * state and call update(); updatePaintNode() later turns that state into a node, and
 * m_textureIsStale tells it when the pixels must be uploaded again. showImage() feeds a loaded
 * picture back through setImage().
 */
#include "display/Picture.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace tarvex {

Picture::Picture(QQuickItem* parent)
    : Clip(parent)
{
    setFlag(ItemHasContents);
}

void Picture::setImage(const QImage& image)
{
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    m_textureIsStale = true;
    setImplicitSize(image.width(), image.height());
    update();
    emit imageChanged();
}

void Picture::setScaling(Scaling scaling)
{
    m_scaling = scaling;
    update();
    emit imageChanged();
}

void Picture::showImage(const QUrl& address, std::function<void(bool loaded)> done)
{
    // Closing the old owner keeps a slower, earlier load from replacing this one's picture.
    closeAndRelease(m_load);
    m_load = new QObject(this);
    // An implicit size is only that of the image shown now, so without a width and height of its
    // own the item asks for the picture's natural size.
    const QSizeF box = widthValid() && heightValid() ? size() : QSizeF();
    loadPicture({address, box, m_scaling}, m_load, [this, done = std::move(done)](const QImage& image) {
        if (!image.isNull())
            setImage(image);
        if (done)
            done(!image.isNull());
    });
}

QSGNode* Picture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    if (m_image.isNull() || size().isEmpty()) {
        delete node;
        return nullptr;
    }
    auto* imageNode = node ? static_cast<QSGImageNode*>(node) : window()->createImageNode();
    // A new node needs a texture even when the image has not changed, as after the box was empty
    // for a while.
    if (std::exchange(m_textureIsStale, false) || !node) {
        imageNode->setTexture(window()->createTextureFromImage(m_image));
        imageNode->setOwnsTexture(true);
        imageNode->setFiltering(QSGTexture::Linear);
    }
    const QRectF whole = m_image.rect();
    const bool crops = m_scaling == Scaling::Fill;
    imageNode->setRect(crops ? boundingRect() : fitIntoRect(whole.size(), boundingRect(), m_scaling));
    // Filling crops on the image's side: for a 100 x 100 box and a 400 x 200 image the source is
    // the middle 200 x 200, from x = 100.
    imageNode->setSourceRect(crops ? fitIntoRect(size(), whole, Scaling::Fit) : whole);
    return imageNode;
}

void Picture::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    Clip::geometryChange(geometry, previous);
    if (geometry.size() != previous.size())
        update();
}

QRectF fitIntoRect(QSizeF object, const QRectF& box, Scaling scaling)
{
    if (scaling == Scaling::Stretch)
        return box;
    QRectF fitted(
        {}, object.scaled(box.size(), scaling == Scaling::Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding));
    fitted.moveCenter(box.center());
    return fitted;
}

} // namespace tarvex
