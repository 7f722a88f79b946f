/*
 * Animates the eat-or-drink question, from the halves' entry to their exit. The constructor parks
 * the halves and captions outside their visible places, slideIn() closes the halves, ask() brings
 * in the captions and listens for presses, and slideOut() sends everything back and disposes of
 * the clip. The caller keeps that order and passes the owner to which the animations are tied.
 */
#include "screens/initial/EatOrDrink.h"

#include "config/Settings.h"
#include "config/UIStrings.h"
#include "display/Picture.h"
#include "display/Tween.h"

namespace tarvex {

namespace {

constexpr int drinkCaptionInset = 2;

Tween move(QQuickItem* item, const char* coordinate, double to, QEasingCurve::Type easing, QObject* owner)
{
    // The tween is returned unstarted, so that the caller can still add a delay or a callback.
    return Tween(item, Settings::choiceAnimationTime).to(coordinate, to).easing(easing).ownedBy(owner);
}

} // namespace

QRect EatOrDrink::area()
{
    // Only the top edge moves down: a 1024 x 768 screen with a bar of 48 leaves 720 in height,
    // starting at y 48.
    return QRect({}, Settings::appResolution).adjusted(0, Settings::topBarHeight, 0, 0);
}

// The cut uses whole pixels: a picture 1001 wide gives two halves of 500 and loses its last
// column.
EatOrDrink::EatOrDrink(const QImage& picture, Clip* parent)
    : Clip(parent)
    , m_eat(addHalf("mcEat", picture.copy(0, 0, picture.width() / 2, picture.height())))
    , m_drink(addHalf("mcDrink", picture.copy(picture.width() / 2, 0, picture.width() / 2, picture.height())))
    , m_eatCaption(addCaption("PUB_Initial_Category_Eat", Settings::initialEatTextColor))
    , m_drinkCaption(addCaption("PUB_Initial_Category_Drink", Settings::initialDrinkTextColor))
{
    // The size must be set first, because the starting places below are worked out from width()
    // and height(). The halves wait beyond the left and right edges, the eat caption below the
    // screen and the drink caption above it.
    setSize(Settings::appResolution);
    m_eat->setX(-m_eat->width());
    m_drink->setX(width());
    m_eatCaption->setPosition(QPointF(Settings::initialEatTextPosition.x(), height()));
    m_drinkCaption->setPosition(
        {Settings::initialDrinkTextPosition.x() + m_eat->width() + drinkCaptionInset, -m_drinkCaption->height()});
}

void EatOrDrink::slideIn(QObject* owner, Callback arrived)
{
    move(m_eat, "x", 0, Ease::Out, owner).delay(Settings::animationStartDelay).start();
    // Both halves share one delay and one duration, so the callback on the second stands for the
    // arrival of both.
    move(m_drink, "x", width() - m_drink->width(), Ease::Out, owner)
        .delay(Settings::animationStartDelay)
        .start(std::move(arrived));
}

void EatOrDrink::ask(QObject* owner, const std::function<void(Choice)>& chosen)
{
    // Its existence is what isAsking() reports. Both caption tweens and both press handlers hang
    // on it, so releasing it ends them together.
    m_question = new QObject(owner);
    // The eat caption is placed from the bottom edge, the drink caption from the top of the
    // picture. With a height of 768, a y of -100 puts the eat caption at 668.
    move(m_eatCaption, "y", height() + Settings::initialEatTextPosition.y(), Ease::Out, m_question).start();
    move(m_drinkCaption, "y", area().top() + Settings::initialDrinkTextPosition.y(), Ease::Out, m_question).start();
    m_eat->onPress(m_question, std::bind_front(chosen, Choice::Eat));
    m_drink->onPress(m_question, std::bind_front(chosen, Choice::Drink));
}

void EatOrDrink::slideOut(Exit exit, QObject* owner, Callback gone)
{
    // Comes before the new tweens, since a caption that is still entering would otherwise be moved
    // along y by two tweens at once. It also stops a second press while the halves leave. On a
    // return during the entry there is no question yet.
    if (m_question)
        closeAndRelease(m_question);
    // On the way back the caption stops just above the picture, otherwise just above the screen.
    // With a top of 48 and a caption 30 high, that is y 18 or y -30.
    const int drinkCaptionBottom = exit == Exit::Back ? area().top() : 0;
    move(m_eatCaption, "y", height(), Ease::In, owner).start();
    move(m_drinkCaption, "y", drinkCaptionBottom - m_drinkCaption->height(), Ease::In, owner).start();
    move(m_eat, "x", -m_eat->width(), Ease::In, owner).start();
    move(m_drink, "x", width(), Ease::In, owner).start([this, gone = std::move(gone)] {
        dispose();
        gone();
    });
}

Clip* EatOrDrink::addHalf(const QString& name, const QImage& image)
{
    auto* half = new Picture(this);
    half->setObjectName(name);
    half->setY(area().top());
    // Taken from the screen and not from the image, and divided as a real number, so that the two
    // halves meet even on an odd width.
    half->setSize(QSizeF(area().width() / 2.0, area().height()));
    half->setScaling(Scaling::Fill);
    half->setImage(image);
    return half;
}

QQuickItem* EatOrDrink::addCaption(const QString& key, Rgb color)
{
    const QString text = UIStrings::loc(key);
    const TextField caption = TextField::create(this);
    caption->setSize(Settings::initialEatDrinkTextFieldSize);
    caption->setProperty("shrink", true);
    caption.setText(Settings::isClassicTheme() ? text : text.toLower());
    return caption.setSize(Settings::initialEatDrinkFontSize).setColor(color).item();
}

} // namespace tarvex
