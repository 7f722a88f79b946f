/*
 * Serves the pictures of a list's rows from memory, or loads them in the background and hands them
 * out one by one. A thumbnail asks once it is complete and when its address changes later; serve
 * answers from the cache or puts it in the waiting list. schedule starts the loads a frame later,
 * and finished pictures stay in m_loads until showNext hands them over. Pausing holds back new
 * loads and handovers, but not the loads under way.
 */
#include "controls/lists/ThumbnailCache.h"

#include "config/Settings.h"
#include "controls/lists/TouchList.h"

namespace tarvex {

void Thumbnail::setAddress(const QUrl& address)
{
    if (std::exchange(m_address, address) == address)
        return;
    emit addressChanged();
    // Until then the address is just stored, and componentComplete asks for it.
    if (isComponentComplete())
        ask();
}

void Thumbnail::componentComplete()
{
    Picture::componentComplete();
    ask();
}

void Thumbnail::ask()
{
    if (const TouchList* list = TouchList::around(this))
        list->thumbnails()->serve(this);
}

ThumbnailCache::ThumbnailCache(QObject* parent)
    : QObject(parent)
{}

void ThumbnailCache::serve(Thumbnail* thumbnail)
{
    // A thumbnail can come back with another address while it still waits; it must not stand in
    // the list twice.
    m_waiting.removeIf([thumbnail](const Thumbnail* waiting) { return !waiting || waiting == thumbnail; });
    const QImage* held = m_pictures.object(thumbnail->address());
    thumbnail->setImage(held ? *held : QImage());
    if (held || thumbnail->address().isEmpty())
        return;
    m_waiting << thumbnail;
    schedule();
}

void ThumbnailCache::setPaused(bool paused)
{
    m_paused = paused;
    schedule();
}

void ThumbnailCache::schedule()
{
    // A frame later, when the rows have their sizes and those that only passed by are gone.
    if (!m_paused && !m_start.isActive())
        m_start = Clock::afterFrames(1, this, [this] { startLoads(); });
}

void ThumbnailCache::startLoads()
{
    if (m_paused)
        return;
    dropUnwantedLoads();
    for (const Thumbnail* thumbnail : std::as_const(m_waiting)) {
        const QUrl address = thumbnail->address();
        // Rows with the same address share one load.
        if (m_loads.contains(address))
            continue;
        const Live<> owner = m_loads[address].owner = new QObject(this);
        const Scaling scaling = thumbnail->fills() ? Scaling::Fill : Scaling::Fit;
        loadPicture({address, thumbnail->size(), scaling}, owner, [this, address](const QImage& picture) {
            m_loads[address].picture = picture;
            showNext();
        });
    }
    // Pictures that arrived during a pause are still waiting for their turn.
    showNext();
}

void ThumbnailCache::dropUnwantedLoads()
{
    m_waiting.removeIf([](const Thumbnail* waiting) { return !waiting; });
    // keys() is a copy, so entries can be taken out inside the loop.
    for (const QUrl& address : m_loads.keys()) {
        if (std::ranges::none_of(m_waiting, [&](const Thumbnail* waiting) { return waiting->address() == address; }))
            closeAndRelease(m_loads.take(address).owner);
    }
}

void ThumbnailCache::showNext()
{
    // A failed picture starts no gap, so the loop goes on to the next; a good one starts m_gap,
    // which ends it.
    while (!m_paused && !m_gap.isActive()) {
        const Thumbnail* next = nextInTurn();
        if (!next)
            return;
        const QUrl address = next->address();
        const Load load = m_loads.take(address);
        closeAndRelease(load.owner);
        hand(address, *load.picture);
    }
}

const Thumbnail* ThumbnailCache::nextInTurn() const
{
    const Thumbnail* outOfView = nullptr;
    for (const Thumbnail* waiting : m_waiting) {
        // An address without a load gives an empty Load and is passed over. A failed load does
        // count, as its optional holds a null image.
        if (!waiting || !m_loads.value(waiting->address()).picture)
            continue;
        const TouchList* list = TouchList::around(waiting);
        if (list && list->boundingRect().intersects(waiting->mapRectToItem(list, waiting->boundingRect())))
            return waiting;
        if (!outOfView)
            outOfView = waiting;
    }
    return outOfView;
}

void ThumbnailCache::hand(const QUrl& address, const QImage& picture)
{
    m_waiting.removeIf([&](Thumbnail* waiting) {
        const bool isServed = waiting && waiting->address() == address;
        if (isServed)
            waiting->setImage(picture);
        return isServed;
    });
    // A failure is not remembered: the picture is asked for again when its row comes back into view.
    if (picture.isNull())
        return;
    m_pictures.insert(address, new QImage(picture), picture.sizeInBytes());
    m_gap = Clock::after(Settings::touchListThumbnailLoadDelay, this, [this] {
        // Cleared first, since showNext hands out nothing while the gap is active.
        m_gap = {};
        showNext();
    });
}

} // namespace tarvex
