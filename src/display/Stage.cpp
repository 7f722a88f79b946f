#include "display/Stage.h"

#include "display/Look.h"

#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace tarvex {

Stage::Stage()
    : m_window(std::make_unique<QQuickWindow>())
    , m_viewport(qobject_cast<Clip*>(Skins::create("Viewport", m_window->contentItem())))
    , m_gpuLayer(m_viewport->part<GpuView>("gpuLayer"))
    , m_displayListContainer(m_viewport->part("displayListContainer"))
{
    m_window->setColor(Qt::black);
    m_window->setTitle(Settings::brandVars().appName);
    m_window->reportContentOrientationChange(Qt::LandscapeOrientation);
    connect(
        m_window.get(), &QQuickWindow::beforeSynchronizing, this,
        [this] {
            m_ownRenderThread = QThread::currentThread() != thread();
            ++m_syncs;
        },
        Qt::DirectConnection);
    connect(
        m_window.get(), &QQuickWindow::frameSwapped, this, [this] { m_shownSync = m_syncs.load(); },
        Qt::DirectConnection);
    connect(m_window.get(), &QWindow::widthChanged, this, &Stage::resized);
    connect(m_window.get(), &QWindow::heightChanged, this, &Stage::resized);
    connect(
        m_window.get(), &QQuickWindow::frameSwapped, this,
        [this] {
            m_opening.reset();
            m_skins.loadAllAhead();
            emit ready();
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

Stage::~Stage()
{
    m_window->disconnect(this);
    // Items go before the window that draws them, and both before the engine that built them.
    delete m_viewport;
}

QRect Stage::viewportFor(QSize design, QSize screen, Aspect aspect)
{
    if (aspect == Aspect::Stretch)
        return {{0, 0}, screen};
    QSize size(screen.width(), screen.width() * design.height() / design.width());
    if (size.height() > screen.height())
        size = {screen.height() * design.width() / design.height(), screen.height()};
    const QSize margin = screen - size;
    return {QPoint((margin.width() + 1) / 2, (margin.height() + 1) / 2), size};
}

void Stage::open(std::optional<QSize> size)
{
    m_opening.emplace();
    if (size) {
        m_window->resize(*size);
        m_window->show();
    } else {
        // Without a window manager nobody else would give the window that size.
        m_window->setGeometry(m_window->screen()->geometry());
        m_window->showFullScreen();
    }
}

void Stage::fitViewport(QSize screen, Aspect aspect)
{
    const QSize design = Settings::appResolution;
    const QRect area = viewportFor(design, screen, aspect);
    if (area.isEmpty())
        return;
    m_area = area;
    Settings::viewportOffset = area.topLeft();
    Settings::viewportScale = {double(area.width()) / design.width(), double(area.height()) / design.height()};
    m_viewport->setPosition(area.topLeft());
    m_viewport->setProperty("stretch", Settings::viewportScale);
    Look::refresh();
}

QImage Stage::capture(const QList<QQuickItem*>& leftOut, const QColor& background)
{
    // By opacity, because hiding an item would end the press that it holds.
    QList<std::pair<QQuickItem*, qreal>> opacities;
    for (QQuickItem* item : leftOut) {
        opacities.emplaceBack(item, item->opacity());
        item->setOpacity(0);
    }
    m_window->setColor(background);
    QImage picture = m_window->grabWindow();
    m_window->setColor(Qt::black);
    for (const auto& [item, opacity] : opacities)
        item->setOpacity(opacity);

    const qreal ratio = m_window->effectiveDevicePixelRatio();
    if (const QRect area(m_area.topLeft() * ratio, m_area.size() * ratio); area != picture.rect())
        picture = picture.copy(area);
    // The window is opaque, so the alpha channel is dropped by a word rather than by going over the pixels again.
    if (picture.format() == QImage::Format_RGBA8888_Premultiplied)
        picture.reinterpretAsFormat(QImage::Format_RGBX8888);
    else if (picture.format() == QImage::Format_ARGB32_Premultiplied)
        picture.reinterpretAsFormat(QImage::Format_RGB32);
    else
        picture.convertTo(QImage::Format_RGB32);
    return picture;
}

void Stage::afterNextFrame(QObject* owner, Callback call)
{
    // Where frames are drawn on this thread, none is in the making between turns.
    if (!m_ownRenderThread || !m_window->isExposed()) {
        QTimer::singleShot(0ms, owner, std::move(call));
        return;
    }
    // The frame in the making may have been synchronised before the change, and would leave the call waiting for
    // the next one all the same. The call comes a turn after the frame that shows the change, so that it does not
    // share its turn with whatever else came in as the frame ended.
    m_frameWaits.append({m_syncs + 1, owner, std::move(call)});
    if (!m_frameShown)
        m_frameShown =
            connect(m_window.get(), &QQuickWindow::frameSwapped, this, &Stage::runFrameWaits, Qt::QueuedConnection);
    m_window->update();
}

void Stage::runFrameWaits()
{
    const quint64 shown = m_shownSync;
    const auto due =
        std::ranges::stable_partition(m_frameWaits, [shown](const FrameWait& wait) { return wait.sync > shown; });
    const QList<FrameWait> calls(due.begin(), due.end());
    m_frameWaits.erase(due.begin(), due.end());
    if (m_frameWaits.isEmpty())
        disconnect(std::exchange(m_frameShown, {}));
    for (const FrameWait& wait : calls) {
        if (wait.owner)
            QTimer::singleShot(0ms, wait.owner, wait.call);
    }
}

} // namespace tarvex
