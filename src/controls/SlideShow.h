#pragma once

#include "display/Picture.h"

namespace tarvex {

/// An endless show of pictures: each starts enlarged and slowly zooms out towards the middle, and the next fades in
/// over it. It holds two pictures at most, and asks for one at a time.
class SlideShow : public Clip {
    Q_OBJECT

public:
    /// Starts loading the first of \a names, which are files in \a directory as an answer names them. One of the two
    /// signals follows, never before this returns.
    SlideShow(const QString& directory, const QStringList& names, const QRectF& area, QQuickItem* parent);

    /// Sets the show going, once it has its first picture.
    void animateSlideShowImage();

signals:
    /// The first picture is in place, and stands still.
    void slideshowFirstLoad();
    /// The first picture cannot be loaded. The show stays empty, and asks for no other.
    void slideshowLoadError();

private:
    void loadSlideShowImage();
    void showSlideShowImage(const QImage& image);
    void skipPicture();

    const QString m_directory;
    const QStringList m_names;
    qsizetype m_index = -1;
    qsizetype m_failuresInARow = 0;
    Live<Picture> m_newest;
};

} // namespace tarvex
