/*
 * Turns a finger's path along a strip into a chosen letter. A press starts tracking, each movement
 * updates the bubble, and the release takes over the letter that the bubble shows. After a
 * selection blockUI stays set until the owner lifts it, while clearing leaves the bar usable at
 * once.
 */
#include "controls/Alphabet.h"

namespace tarvex {

namespace {

constexpr QStringView letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr double barWidth = 315;
constexpr double minPosX = -15;
constexpr double maxPosX = 286;

enum BubbleFrame { Available = 1, Unavailable = 2 };

} // namespace

Alphabet::Alphabet(QQuickItem* parent)
    : Clip(parent)
{
    setSkin("AlphabetSkin");
    skin()->setProperty("letters", letters.toString());
    m_strip = part("mcTouch");
    m_bubble = part("mcLetterFocus");
    showHighlighted(false);

    m_strip->setTouchable(true);
    connect(m_strip, &Clip::pressed, this, &Alphabet::press);
    connect(m_strip, &Clip::dragged, this, &Alphabet::track);
    connect(m_strip, &Clip::released, this, &Alphabet::release);
    part("mcBtnClear")->onPress(this, [this] { clearByPress(); });
}

void Alphabet::setInitials(const QString& initials)
{
    m_initials = initials;
    skin()->setProperty("initials", initials);
}

void Alphabet::setSelectedLetter(const QString& text)
{
    const QString letter = text.left(1).toUpper();
    // The size test catches an empty text, which contains() would accept, and characters whose
    // upper case is longer, such as "ß", which becomes "SS".
    if (letter.size() != 1 || !letters.contains(letter))
        return;
    m_selectedLetter = letter;
    showLetter(letter.front(), true);
    showHighlighted(true);
}

void Alphabet::clearSelection()
{
    if (blockUI)
        return;
    m_selectedLetter.clear();
    m_currentX = 0;
    showHighlighted(false);
}

void Alphabet::setCurrentX(int x)
{
    m_currentX = x;
    m_bubble->setX(x);
}

void Alphabet::press(QPointF finger)
{
    if (blockUI)
        return;
    // Tracking does not start here, so the rest of this touch has no effect and a new letter takes
    // a second press.
    if (!m_selectedLetter.isEmpty())
        return clearByPress();
    m_tracking = true;
    m_bubble->setVisible(true);
    track(finger);
}

void Alphabet::track(QPointF finger)
{
    if (blockUI || !m_tracking)
        return;
    // At x = 100 this gives 100 * 26 / 315 = 8.25, so index 8, the letter I. A slightly negative x
    // would also truncate to 0, which is why the strip is asked as well.
    const auto index = static_cast<qsizetype>(finger.x() * letters.size() / barWidth);
    if (!m_strip->contains(finger) || index >= letters.size()) {
        // Sliding off is the way to change one's mind, so coming back does not resume.
        m_tracking = false;
        m_bubble->setVisible(false);
        return;
    }
    showLetter(letters[index], m_initials.contains(letters[index]));
    // Spreads the letters over the bubble's own range: index 8 gives -16 + 8 * 301 / 26, about
    // 76.6.
    m_bubble->setX(minPosX - 1 + index * (maxPosX - minPosX) / letters.size());
}

void Alphabet::release(QPointF finger)
{
    // Brings the bubble to the final position first. Lifting the finger outside the strip thereby
    // ends the tracking, and the next test returns.
    track(finger);
    if (!std::exchange(m_tracking, false) || blockUI)
        return;
    if (m_bubble->frame() == Unavailable)
        return m_bubble->setVisible(false);
    setSelectedLetter(textField("txtLetter").text());
    m_currentX = static_cast<int>(m_bubble->x());
    // Set before the signal, so that an owner who lifts it while handling the signal is not
    // overruled afterwards.
    blockUI = true;
    emit alphabetSelect();
}

void Alphabet::clearByPress()
{
    if (blockUI)
        return;
    clearSelection();
    emit alphabetSelect();
}

void Alphabet::showLetter(QChar letter, bool available)
{
    textField("txtLetter").setText(letter).setUnicode(false);
    m_bubble->setFrame(available ? Available : Unavailable);
}

void Alphabet::showHighlighted(bool highlighted)
{
    m_strip->setFrame(highlighted ? 2 : 1);
    m_bubble->setVisible(highlighted);
    part("mcBtnClear")->setVisible(highlighted);
}

} // namespace tarvex
