/*
 * Runs a loop in which loading a picture leads to showing it, showing to animating, and the end of
 * the move to loading the next. The first picture stops after slideshowFirstLoad(), so the owner
 * has to call animateSlideShowImage() once to close the loop.
 */
#include "controls/SlideShow.h"

#include "config/Settings.h"
#include "display/Tween.h"

namespace tarvex {

namespace {

/// A picture keeps its own size, unless that would leave part of \a area bare.
QSizeF coveringSize(QSizeF picture, QSizeF area)
{
    // For an area of 1000x600, a 400x300 picture grows to 1000x750, while one of 2000x1000 would
    // shrink to 1200x600 and is therefore put back to its own size.
    return picture.scaled(area, Qt::KeepAspectRatioByExpanding).expandedTo(picture);
}

} // namespace

SlideShow::SlideShow(const QString& directory, const QStringList& names, const QRectF& area, QQuickItem* parent)
    : Clip(parent)
    , m_directory(directory)
    , m_names(names)
{
    Q_ASSERT(!names.isEmpty());
    setObjectName("slideShow");
    setPosition(area.topLeft());
    setSize(area.size());
    setClip(true);
    loadSlideShowImage();
}

void SlideShow::animateSlideShowImage()
{
    Tween(m_newest, Settings::imageMoveAnimationTime)
        .to("scale", Settings::iPadVersion ? 1 : 1.05)
        .to("x", (width() - m_newest->width()) / 2)
        .easing(Ease::Out)
        .start([this] { loadSlideShowImage(); });
}

void SlideShow::loadSlideShowImage()
{
    // The index starts at -1, so the first load takes name 0. After the last name it wraps round,
    // and a single name is loaded again and again.
    m_index = (m_index + 1) % m_names.size();
    const QUrl address = answerPictureAddress(m_directory + u'/' + m_names[m_index]);
    loadPicture({address, {}}, this, [this](const QImage& image) {
        if (!image.isNull())
            showSlideShowImage(image);
        else if (m_newest)
            skipPicture();
        else
            emit slideshowLoadError();
    });
}

void SlideShow::showSlideShowImage(const QImage& image)
{
    m_failuresInARow = 0;
    // The old picture stays underneath until the new one is opaque, and is destroyed only then.
    const Live<Picture> previous = std::exchange(m_newest, new Picture(this));
    m_newest->setImage(image);
    m_newest->setSize(coveringSize(image.size(), size()));
    m_newest->setScale(Settings::imageAnimationScaleFactor);
    if (!previous) {
        emit slideshowFirstLoad();
        return;
    }

    m_newest->setOpacity(0);
    Tween(m_newest, Settings::imageCrossfadeAnimationTime).to("opacity", 1).start([previous] {
        destroyDisplayObject(previous);
    });
    animateSlideShowImage();
}

// With three names, the first and second failure in a row move on at once, and the third waits.
void SlideShow::skipPicture()
{
    // With the network gone every request fails at once, so a whole round of failures earns a pause.
    if (++m_failuresInARow % m_names.size() == 0)
        Clock::after(Settings::imageMoveAnimationTime, this, [this] { loadSlideShowImage(); });
    else
        loadSlideShowImage();
}

} // namespace tarvex
