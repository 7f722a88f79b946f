#pragma once

#include "display/Clip.h"

namespace tarvex {

/// The letter bar: a finger slides along the letters A to Z, a bubble shows the one under it, and lifting the finger
/// selects that letter when it is in use. The next press on the bar clears it.
class Alphabet : public tarvex::Clip {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Alphabet(QQuickItem* parent = nullptr);

    /// While it is set, the bar ignores the finger and clearSelection(). The bar sets it as it selects a letter, and
    /// its owner lifts it when the letter has been dealt with.
    bool blockUI = false;

    /// The letters that can be selected.
    void setInitials(const QString& initials);

    /// Empty when there is none.
    QString selectedLetter() const { return m_selectedLetter; }
    /// Takes the first character of \a text in either case, if that is one of the bar's. Sends no signal.
    void setSelectedLetter(const QString& text);
    /// Sends no signal.
    void clearSelection();

    /// Where the bubble of the selected letter lies.
    int currentX() const { return m_currentX; }
    void setCurrentX(int x);

signals:
    /// The guest has selected a letter, or cleared it.
    void alphabetSelect();

private:
    void press(QPointF finger);
    void track(QPointF finger);
    void release(QPointF finger);
    void clearByPress();
    void showLetter(QChar letter, bool available);
    void showHighlighted(bool highlighted);

    Clip* m_strip;
    Clip* m_bubble;
    QString m_initials;
    QString m_selectedLetter;
    int m_currentX = 0;
    bool m_tracking = false;
};

} // namespace tarvex
