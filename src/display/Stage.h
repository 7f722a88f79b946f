#pragma once

#include "base/Clock.h"
#include "display/GpuView.h"
#include "display/Skins.h"

#include <QPointer>
#include <QQuickWindow>

#include <atomic>

namespace tarvex {

/// The window, and in it the letterboxed design area with its two layers: the classic one above the GPU one.
class Stage : public QObject {
    Q_OBJECT

public:
    enum class Aspect { Keep, Stretch };

    Stage();
    ~Stage() override;

    /// Where a design area lies on a screen.
    static QRect viewportFor(QSize design, QSize screen, Aspect aspect);

    QQuickWindow& window() { return *m_window; }
    GpuView* gpuLayer() const { return m_gpuLayer; }
    Clip* displayListContainer() const { return m_displayListContainer; }

    /// Opens the window at \a size or, without one, over the whole screen.
    void open(std::optional<QSize> size);
    void fitViewport(QSize screen, Aspect aspect);

    /// The design area as it is on the screen, at the screen's resolution, but without the items \a leftOut and with
    /// \a background wherever nothing is drawn. Nothing of this shows on the screen.
    QImage capture(const QList<QQuickItem*>& leftOut, const QColor& background = Qt::black);
    /// Runs \a call in a turn of its own once the render thread has put on the screen a frame that shows what has
    /// changed until now: a capture then waits for its own frame alone, not for one in the making as well.
    void afterNextFrame(QObject* owner, Callback call);

signals:
    /// The first frame is on the screen.
    void ready();
    void resized();

private:
    struct FrameWait {
        /// The first synchronisation that shows what the caller had changed.
        quint64 sync;
        /// The call is dropped should it have gone.
        QPointer<QObject> owner;
        Callback call;
    };
    void runFrameWaits();

    Skins m_skins;
    std::unique_ptr<QQuickWindow> m_window;
    Clip* m_viewport;
    GpuView* m_gpuLayer;
    Clip* m_displayListContainer;
    QRect m_area;
    std::atomic<bool> m_ownRenderThread = false;
    /// Counted on the render thread, which synchronises while the interface waits.
    std::atomic<quint64> m_syncs = 0;
    /// That of the frame last put on the screen.
    std::atomic<quint64> m_shownSync = 0;
    QList<FrameWait> m_frameWaits;
    QMetaObject::Connection m_frameShown;
    std::optional<PendingWork> m_opening;
};

} // namespace tarvex
