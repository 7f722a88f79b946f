#pragma once

#include "support/Guest.h"

#include <QRandomGenerator>

namespace tarvex::test {

/// A guest without a plan, who does not wait for the screen.
class Monkey {
public:
    /// Switches the tablet on, in a small window that is quick to draw.
    Monkey(Guest& guest, QRandomGenerator& random);

    /// One press, drag or Back key, and a pause of any length.
    void act();
    /// Presses whatever leads towards the home screen. False when that does not get there.
    bool findTheWayHome();

    const QSet<QString>& screensSeen() const { return m_screensSeen; }

private:
    void pressSomething();
    bool enterPin();
    void pause();
    void stepTowardsHome();
    /// What takes presses and is not covered, without the top bar.
    QList<QQuickItem*> targets() const;
    QPointF anywhereIn(QRectF box);
    bool chance(int percent) { return m_random.bounded(100) < percent; }

    Guest& m_guest;
    QRandomGenerator& m_random;
    QSet<QString> m_screensSeen;
};

} // namespace tarvex::test
