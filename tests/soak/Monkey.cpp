/*
 * Plays a user who presses at random, and brings the application back to its home screen
 * afterwards. Each act draws one action from the shared generator, lets some time pass and notes
 * the screen that is then showing. The way home instead tries known buttons in a fixed order, and
 * falls back on random presses only when none is there. Guest and generator are held by reference
 * and must outlive the object.
 */
#include "soak/Monkey.h"

#include "base/Json.h"

namespace tarvex::test {

namespace {

QRectF designArea()
{
    return {{}, Settings::appResolution};
}

} // namespace

Monkey::Monkey(Guest& guest, QRandomGenerator& random)
    : m_guest(guest)
    , m_random(random)
{
    guest.switchOn();
    guest.main().stage.window().showNormal();
    guest.main().stage.window().resize(400, 260);
    if (chance(30))
        guest.useTouch();
    guest.settle();
}

void Monkey::act()
{
    // The limits are cumulative and the first match wins: away from home, 4 in 100 actions are the
    // Back key and 8 a tap at the left of the top bar. At home the long press takes all of these
    // 12. From 70 on the PIN is tried first, and without a pad an ordinary press takes its place.
    const int choice = m_random.bounded(100);
    if (m_guest.screen() == Screens::Home && choice < 12)
        m_guest.fingerDown(anywhereIn(designArea())).wait(Settings::homeLongPressTime).fingerUp();
    else if (choice < 4)
        emit m_guest.runtime.backKeyPressed();
    else if (choice < 12)
        m_guest.tap(anywhereIn({0, 0, 100, Settings::topBarHeight}));
    else if (choice < 13)
        m_guest.tap(anywhereIn({designArea().right() - 80, 0, 80, Settings::topBarHeight}));
    else if (choice < 23)
        m_guest.fingerDown(anywhereIn(designArea())).moveFinger(anywhereIn(designArea()), 80ms).fingerUp();
    else if (choice < 33)
        m_guest.tap(anywhereIn(designArea()));
    else if (choice < 70 || !enterPin())
        pressSomething();
    pause();
    m_screensSeen.insert(m_guest.screen());
}

bool Monkey::findTheWayHome()
{
    // Answers that the server still holds back would keep the application waiting through the
    // attempts.
    m_guest.server.release();
    for (int attempt = 0; attempt < 20; ++attempt) {
        passTimeUntilRest(4s);
        if (m_guest.screen() == Screens::Home && m_guest.isReady())
            return true;
        stepTowardsHome();
    }
    return false;
}

void Monkey::pressSomething()
{
    const QList<QQuickItem*> found = targets();
    m_guest.tap(anywhereIn(found.isEmpty() ? designArea() : m_guest.boxOf(found[m_random.bounded(found.size())])));
}

bool Monkey::enterPin()
{
    if (m_guest.parts("transBkg").isEmpty() || m_guest.parts("btnDelCancel").isEmpty()
        || !m_guest.texts().contains("9"))
        return false;
    // A press may close the pad, so each key is looked for again before it is tapped.
    const auto pressKey = [this](const QString& key) {
        if (m_guest.texts().contains(key))
            m_guest.tap(key);
    };
    // An empty display is not on show.
    const auto shown = [this] {
        return m_guest.parts("txtDisplay").isEmpty() ? QString() : m_guest.textOf("txtDisplay");
    };
    // Random presses may have left digits, which the key beside 0 deletes one by one.
    const auto erase = [&] {
        // The limit ends the loop even if the display never empties.
        for (int digits = 0; digits < 12 && !shown().isEmpty(); ++digits)
            m_guest.tap(m_guest.boxOf(m_guest.parts("btnDelCancel").last()).center());
    };
    erase();
    // The pad hides the digits of the PIN, but shows those of the quantity that it asks for next.
    const QString pin = readJsonObject(sampleAccount() + "/account.json")->value("staffPin").toString();
    // The first digit is a probe: a masked display means that the PIN is wanted, and only its
    // remaining digits follow. Otherwise the probe is erased and a quantity of 1 or 2 is entered.
    pressKey(pin.left(1));
    QString digits = pin.mid(1);
    if (!shown().contains(u'·')) {
        erase();
        digits = QString::number(m_random.bounded(1, 3));
    }
    for (const QChar digit : digits)
        pressKey(digit);
    if (const QList<QQuickItem*> proceed = m_guest.parts("btnContinue"); !proceed.isEmpty())
        m_guest.tap(m_guest.boxOf(proceed.last()).center());
    return true;
}

void Monkey::pause()
{
    if (chance(10))
        m_guest.server.release();
    if (chance(3))
        emit(chance(50) ? m_guest.runtime.activated() : m_guest.runtime.deactivated());

    // Three pauses in four are drawn from 0 to 19 or 0 to 499, so an action may follow the last
    // one at once. The others let the application come to rest.
    if (!chance(25))
        m_guest.wait(Duration(m_random.bounded(chance(40) ? 20 : 500)));
    else
        passTimeUntilRest(2s);
}

void Monkey::stepTowardsHome()
{
    // This relies on the order of the enumeration: JsonLoadError and each mode after it count as
    // failed.
    const bool failed = m_guest.main().sprTopBar->uiType() >= TopBar::Mode::JsonLoadError;
    QStringList ways{"btnRight", "mcBtnCancel", "mcBtnOk", "btnBack", "mcClose"};
    if (failed)
        ways.prepend("btnBack");
    for (const QString& name : ways) {
        if (const QList<QQuickItem*> found = m_guest.parts(name); !found.isEmpty()) {
            m_guest.tap(m_guest.boxOf(found.last()).center());
            return;
        }
    }
    // The choice of language and the splash screen's questions only lead forwards, and a download can only be awaited.
    if (m_guest.isReady() && !targets().isEmpty())
        return pressSomething();
    // After Later, the iOS variant asks to be left and opened again.
    emit m_guest.runtime.activated();
    m_guest.wait(Settings::jsonTimeout);
}

QList<QQuickItem*> Monkey::targets() const
{
    QList<QQuickItem*> found;
    for (QQuickItem* item : m_guest.itemsOnDisplay()) {
        // What was collected before this item lies beneath it and cannot be pressed. That holds
        // only while the items come from back to front.
        if (item->objectName() == "transBkg")
            found.clear();
        const bool takesPresses = item->property("touchable").toBool() || item->inherits("QQuickFlickable");
        if (takesPresses && item->isEnabled() && m_guest.boxOf(item).bottom() > Settings::topBarHeight)
            found.append(item);
    }
    return found;
}

QPointF Monkey::anywhereIn(QRectF box)
{
    box &= designArea();
    // Drawn in a statement of its own, because the order in which arguments are evaluated is
    // unspecified and a seed must give the same point everywhere.
    const double x = m_random.bounded(box.width());
    return box.topLeft() + QPointF(x, m_random.bounded(box.height()));
}

} // namespace tarvex::test
