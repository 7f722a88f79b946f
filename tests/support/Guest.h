#pragma once

#include "shell/GenericScreen.h"
#include "support/Printers.h"
#include "support/Tablet.h"
#include "support/TestApplication.h"

namespace tarvex::test {

/// Somebody at a tablet: presses what a finger would press, with real input events, and looks at what is on the screen.
/// Positions are in design pixels. Asking for something that is not there fails the test, and ends it.
class Guest : public Tablet {
public:
    using Tablet::Tablet;

    // Moving on

    /// Switches the tablet on and waits for it to come to rest, on the home screen when all is well.
    Guest& start();
    /// Starts, and leaves the selection as the start flow would for a category in English. The test goes on with
    /// open().
    Guest& startInCategory(int ctId);
    /// Switches to a screen, as its neighbour would.
    Guest& open(const QString& screen, const QString& step = {});
    Guest& wait(Duration span);
    /// Waits until nothing moves any more.
    Guest& settle();

    // Pressing. Each press...() also waits for its outcome; tap() lets no time pass.

    /// Presses a text that reads exactly so. Of several it takes the uppermost layer's.
    Guest& press(const QString& text);
    /// Presses the middle of the part that has this objectName.
    Guest& pressPart(const QString& name);
    Guest& pressAt(QPointF point);
    Guest& back() { return pressPart("btnBack"); }
    Guest& home() { return pressPart("btnRight"); }
    Guest& pressBackKey() { return tapBackKey().settle(); }
    /// Holds the home screen until the maintenance options open.
    Guest& openOptions() { return fingerDown({600, 400}).wait(Settings::homeLongPressTime).fingerUp().settle(); }
    /// From the home screen, past the intro video if there is one, or on the language step.
    Guest& chooseLanguage(const QString& name);

    Guest& tap(QPointF point);
    Guest& tap(const QString& text) { return tap(positionOf(text)); }
    Guest& tapPart(const QString& name) { return tap(boxOf(part(name)).center()); }
    Guest& tapBackKey();
    /// Two fingers come down together, and are lifted together.
    Guest& tapBoth(QPointF first, QPointF second);
    Guest& fingerDown(QPointF point);
    /// Takes \a span to get there.
    Guest& moveFinger(QPointF to, Duration span = 200ms);
    Guest& fingerUp();
    /// Lifts the finger while it moves, and waits for the outcome.
    Guest& drag(QPointF from, QPointF to, Duration span = 200ms);
    /// From now on the finger is a touch point rather than the mouse.
    void useTouch();

    // Looking

    /// The name of the current screen.
    QString screen() const { return main().currentScreen->objectName(); }
    QString title() const { return main().sprTopBar->titleText(); }
    /// No overlay, static picture or transition keeps the guest from the screen.
    bool isReady() const;
    /// The texts on display, without markup, from the lowest layer to the uppermost.
    QStringList texts() const;
    /// Whether a text on display holds \a text.
    bool sees(const QString& text) const;
    QList<QQuickItem*> itemsOnDisplay() const;
    /// The parts on display that have this objectName.
    QList<QQuickItem*> parts(const QString& name) const;
    QQuickItem* part(const QString& name) const;
    /// The text of the part on display that has this objectName.
    QString textOf(const QString& name) const;
    QPointF positionOf(const QString& text) const;
    QRectF boxOf(const QQuickItem* item) const;
    QImage screenshot() const;

private:
    void sendPointer(QEvent::Type type, Duration sinceLast);
    [[noreturn]] void giveUp(const QString& missing) const;

    QPointF m_finger;
    QPointingDevice* m_touchScreen = nullptr;
};

} // namespace tarvex::test
