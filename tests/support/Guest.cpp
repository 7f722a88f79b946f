/*
 * Plays a person at the tablet by sending pointer events to the window and reading the tree of Qt
 * Quick items. Looking starts at itemsOnDisplay(), which lists the visible items from the lowest
 * to the uppermost and drops what a covering item hides; texts(), parts() and positionOf() search
 * that list. Pressing turns a text or part into a point in design pixels, which sendPointer() maps
 * to the window. The press methods then settle, so that the next look finds the outcome. The
 * finger's place is kept between calls, so fingerDown() has to come before moveFinger() and
 * fingerUp().
 */
#include "support/Guest.h"

#include "base/Json.h"
#include "config/UIStrings.h"

#include <QTest>
#include <QTextDocumentFragment>

namespace tarvex::test {

namespace {

QString plainTextOf(const QQuickItem* item)
{
    const QString text = item->property("text").toString();
    return item->property("rich").toBool() ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

bool isText(const QQuickItem* item)
{
    // Text items are known by having this property at all, whatever its value; an item without it
    // gives an invalid QVariant.
    return item->property("inUnicodeFont").isValid();
}

/// In the order in which they are painted. Items that lie wholly outside \a window, in the scene, are left out.
void collectShown(QQuickItem* item, QRectF window, QList<QQuickItem*>& shown)
{
    // Leaving here also skips the children, which are hidden or faded along with their parent.
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    const QRectF box = item->mapRectToScene(item->boundingRect());
    // The window is a copy, so clipping narrows it for this item and its descendants but not for
    // its siblings.
    if (item->clip())
        window &= box;
    // An item that is outside or has no size is not listed, yet its children are still visited,
    // since they may reach beyond its box.
    if (window.intersects(box))
        shown.append(item);

    QList<QQuickItem*> children = item->childItems();
    // The sort has to be stable: children of equal z are painted in the order in which they were
    // added.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        collectShown(child, window, shown);
}

bool hidesAllBelow(const QQuickItem* item)
{
    // Other items may be called mcBkg too, so the name counts only inside the loading screen.
    const bool isOverlayBackground =
        item->objectName() == "mcBkg" && Main::getInstance().sprLoadScreen->isAncestorOf(item);
    return isOverlayBackground || item->objectName() == "staticCanvas"
           || (item->objectName() == "transition" && item->isEnabled());
}

} // namespace

Guest& Guest::start()
{
    switchOn();
    return settle();
}

Guest& Guest::startInCategory(int ctId)
{
    start();
    SelDataHeap& selection = main().selData;
    selection.langId = 1;
    selection.langCode = "en";
    selection.ctId = ctId;
    // The handler refers to this call's parameter, so the answer has to arrive before the method
    // returns; finishPendingWork() sees to that.
    main().jsonClient.loadServerData({{"query", "type"}, {"lang", 1}, {"invct", 1}}, &main(),
                                     [&](const QJsonObject& answer) {
                                         main().dbData = answer;
                                         selection.ctData = filterById(answer["type"], ctId).value();
                                         if (!Settings::offlineMode)
                                             UIStrings::setCurrentLocStrings(answer["uistrings"].toObject());
                                     });
    finishPendingWork();
    return *this;
}

Guest& Guest::open(const QString& screen, const QString& step)
{
    main().sprLoadScreen->showLoading();
    main().switchToScreen(screen, step, Snapshot::TakeAndHold);
    return settle();
}

Guest& Guest::wait(Duration span)
{
    passTime(span);
    return *this;
}

Guest& Guest::settle()
{
    passTimeUntilRest();
    // Lists lay their rows out as a frame is drawn, and the rows may then ask for pictures.
    if (isClockDrivenByHand())
        screenshot();
    else
        passTime(300ms);
    // The second wait takes in whatever drawing that frame has set off.
    passTimeUntilRest(1s);
    return *this;
}

Guest& Guest::press(const QString& text)
{
    return pressAt(positionOf(text));
}

Guest& Guest::pressPart(const QString& name)
{
    return tapPart(name).settle();
}

Guest& Guest::pressAt(QPointF point)
{
    return tap(point).settle();
}

Guest& Guest::chooseLanguage(const QString& name)
{
    // The order matters: a press on the home screen may lead to the video, which the second turn
    // then passes. A screen that is not current is skipped, so this also works from the language
    // step.
    for (const QString& resting : QStringList{Screens::Home, Screens::Video}) {
        if (screen() == resting)
            pressAt(QRectF({}, Settings::appResolution).center());
    }
    return press(name);
}

Guest& Guest::tap(QPointF point)
{
    return fingerDown(point).fingerUp();
}

Guest& Guest::tapBackKey()
{
    emit runtime.backKeyPressed();
    return *this;
}

Guest& Guest::tapBoth(QPointF first, QPointF second)
{
    useTouch();
    QWindow* window = &main().stage.window();
    const QPoint one = main().stage.gpuLayer()->mapToScene(first).toPoint();
    const QPoint other = main().stage.gpuLayer()->mapToScene(second).toPoint();
    // A touch sequence sends its event when it is destroyed, here at the end of the statement.
    // Both fingers therefore share one event going down and another coming up.
    QTest::touchEvent(window, m_touchScreen).press(0, one).press(1, other);
    QTest::touchEvent(window, m_touchScreen).release(0, one).release(1, other);
    return *this;
}

Guest& Guest::fingerDown(QPointF point)
{
    m_finger = point;
    sendPointer(QEvent::MouseButtonPress, 1ms);
    return *this;
}

Guest& Guest::moveFinger(QPointF to, Duration span)
{
    constexpr auto frame = 16ms;
    const QPointF from = m_finger;
    // A span of 200 ms gives 12 steps of 16 ms, and one shorter than a frame still gives one. The
    // last step lands on the target.
    const auto steps = std::max<qint64>(span / frame, 1);
    for (int step = 1; step <= steps; ++step) {
        passTime(frame);
        m_finger = from + (to - from) * step / steps;
        sendPointer(QEvent::MouseMove, frame);
    }
    return *this;
}

Guest& Guest::fingerUp()
{
    sendPointer(QEvent::MouseButtonRelease, 1ms);
    return *this;
}

Guest& Guest::drag(QPointF from, QPointF to, Duration span)
{
    return fingerDown(from).moveFinger(to, span).fingerUp().settle();
}

void Guest::useTouch()
{
    // One device is created on the first call and serves all guests after that. The application
    // becomes its parent and deletes it at the end.
    static QPointingDevice* const device = QTest::createTouchDevice();
    device->setParent(qApp);
    m_touchScreen = device;
}

bool Guest::isReady() const
{
    return main().currentScreen->isVisible() && !main().sprLoadScreen->isShown() && parts("staticCanvas").isEmpty();
}

QStringList Guest::texts() const
{
    QStringList found;
    for (const QQuickItem* item : itemsOnDisplay()) {
        if (isText(item) && !plainTextOf(item).isEmpty())
            found.append(plainTextOf(item));
    }
    return found;
}

bool Guest::sees(const QString& text) const
{
    // The match is case-sensitive and within one item, so a sentence spread over two items is not
    // found.
    return !texts().filter(text).isEmpty();
}

QList<QQuickItem*> Guest::parts(const QString& name) const
{
    QList<QQuickItem*> found = itemsOnDisplay();
    found.removeIf([&name](const QQuickItem* item) { return item->objectName() != name; });
    return found;
}

QQuickItem* Guest::part(const QString& name) const
{
    const QList<QQuickItem*> found = parts(name);
    if (found.isEmpty())
        giveUp("part " + name);
    // The list runs from the lowest layer up, so the last match is the uppermost.
    return found.last();
}

QString Guest::textOf(const QString& name) const
{
    return plainTextOf(part(name));
}

QPointF Guest::positionOf(const QString& text) const
{
    const QList<QQuickItem*> items = itemsOnDisplay();
    const auto found = std::find_if(items.rbegin(), items.rend(), [&text](const QQuickItem* item) {
        return isText(item) && plainTextOf(item) == text;
    });
    if (found == items.rend())
        giveUp('"' + text + '"');

    // The field may be much wider than its text.
    const QRectF box = boxOf(*found) & QRectF({}, Settings::appResolution);
    // A press aims at the middle of the words. With a box 400 wide from x = 100 and left-aligned
    // text 80 wide, the inset is 40 and x is 140, where the middle of the box would be 300.
    const double inset = std::min(box.width(), (*found)->property("contentWidth").toDouble()) / 2;
    const int alignment = (*found)->property("horizontalAlignment").toInt();
    const double x = alignment == Qt::AlignLeft    ? box.left() + inset
                     : alignment == Qt::AlignRight ? box.right() - inset
                                                   : box.center().x();
    return {x, box.center().y()};
}

QRectF Guest::boxOf(const QQuickItem* item) const
{
    // The result is in the coordinates of the GPU layer, the same that tap() and fingerDown()
    // take.
    return item->mapRectToItem(main().stage.gpuLayer(), item->boundingRect());
}

QImage Guest::screenshot() const
{
    return main().stage.capture({});
}

QList<QQuickItem*> Guest::itemsOnDisplay() const
{
    QQuickItem* root = main().stage.window().contentItem();
    QList<QQuickItem*> shown;
    collectShown(root, root->boundingRect(), shown);
    const auto cover = std::find_if(shown.rbegin(), shown.rend(), hidesAllBelow);
    // Keeps the uppermost cover and what is painted after it. Of ten items with the cover at index
    // 6, the reverse distance is 3, so the last 4 remain.
    return cover == shown.rend() ? shown : shown.last(cover - shown.rbegin() + 1);
}

void Guest::sendPointer(QEvent::Type type, Duration sinceLast)
{
    QWindow* window = &main().stage.window();
    QPoint point = main().stage.gpuLayer()->mapToScene(m_finger).toPoint();
    // Keeps the point inside the window, so that a finger led past the edge still sends its event
    // there.
    point = {std::clamp(point.x(), 1, window->width() - 1), std::clamp(point.y(), 1, window->height() - 1)};
    if (m_touchScreen) {
        // The event goes out when this object leaves its scope. Touch events carry no delay, so
        // sinceLast matters to the mouse alone.
        QTest::QTouchEventSequence touch = QTest::touchEvent(window, m_touchScreen);
        if (type == QEvent::MouseButtonPress)
            touch.press(0, point);
        else if (type == QEvent::MouseMove)
            touch.move(0, point);
        else
            touch.release(0, point);
    } else if (type == QEvent::MouseButtonPress) {
        QTest::mousePress(window, Qt::LeftButton, {}, point, sinceLast.count());
    } else if (type == QEvent::MouseMove) {
        QTest::mouseMove(window, point, sinceLast.count());
    } else {
        QTest::mouseRelease(window, Qt::LeftButton, {}, point, sinceLast.count());
    }
}

// Must not return: part() and positionOf() would go on to use a match that does not exist. The
// exception ends the test.
void Guest::giveUp(const QString& missing) const
{
    // What stands between the guest and the screen, for a failure that does not come again.
    QStringList state{"step " + main().currentScreen->functionName()};
    if (!main().currentScreen->isVisible())
        state << "screen hidden";
    if (main().sprLoadScreen->isShown())
        state << "overlay shown";
    if (main().transitions.isHolding())
        state << "holding its picture";
    // Asks parts() and not part(), which would come back here when it finds nothing.
    if (!parts("staticCanvas").isEmpty())
        state << "static picture";
    if (!parts("transition").isEmpty())
        state << "transition";
    throw std::runtime_error(
        ("No " + missing + " on " + screen() + " (" + state.join(", ") + "), which shows: " + texts().join(" | "))
            .toStdString());
}

} // namespace tarvex::test
