#pragma once

#include "base/Clock.h"
#include "display/Picture.h"

#include <QCache>

namespace tarvex {

/// A picture in a row of a touch list, which comes from the list's cache. It is empty until it has loaded, and stays
/// so when that fails: the skin shows its placeholder while "empty" holds.
class Thumbnail : public tarvex::Picture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl address READ address WRITE setAddress NOTIFY addressChanged)

public:
    using Picture::Picture;

    QUrl address() const { return m_address; }
    void setAddress(const QUrl& address);

signals:
    void addressChanged();

protected:
    void componentComplete() override;

private:
    void ask();

    QUrl m_address;
};

/// The thumbnails of one list. They are decoded in the background at the size shown, never while the list moves, and
/// appear one at a time, so that scrolling stays smooth. Those not seen for longest make room for new ones.
class ThumbnailCache : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype capacityInBytes = 32 * 1024 * 1024;

    explicit ThumbnailCache(QObject* parent);

    /// Gives \a thumbnail the picture at its address: at once when that is held, else in its turn.
    void serve(Thumbnail* thumbnail);
    void setPaused(bool paused);

    qsizetype bytesHeld() const { return m_pictures.totalCost(); }

private:
    struct Load {
        Live<> owner;
        /// Null when it failed.
        std::optional<QImage> picture;
    };

    void schedule();
    void startLoads();
    void dropUnwantedLoads();
    void showNext();
    /// One whose picture has loaded. Those in view come first.
    const Thumbnail* nextInTurn() const;
    void hand(const QUrl& address, const QImage& picture);

    QCache<QUrl, QImage> m_pictures{capacityInBytes};
    QList<Live<Thumbnail>> m_waiting;
    QHash<QUrl, Load> m_loads;
    Timer m_start;
    Timer m_gap;
    bool m_paused = false;
};

} // namespace tarvex
