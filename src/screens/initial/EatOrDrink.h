#pragma once

#include "base/Clock.h"
#include "display/Clip.h"

namespace tarvex {

/// The two halves of the eat-or-drink picture, which close over the screen from both sides, and their captions.
class EatOrDrink : public Clip {
    Q_OBJECT

public:
    enum class Choice { Eat, Drink };
    enum class Exit { Chosen, Back };

    /// The part of the screen that the picture covers.
    static QRect area();

    /// The left half of \a picture is to eat, the right half to drink.
    EatOrDrink(const QImage& picture, Clip* parent);

    void slideIn(QObject* owner, Callback arrived);
    /// Brings the captions in, and reports the first press on a half.
    void ask(QObject* owner, const std::function<void(Choice)>& chosen);
    /// From ask() until the halves begin to leave.
    bool isAsking() const { return m_question != nullptr; }
    /// The halves are disposed of before \a gone runs.
    void slideOut(Exit exit, QObject* owner, Callback gone);

private:
    Clip* addHalf(const QString& name, const QImage& image);
    QQuickItem* addCaption(const QString& key, Rgb color);

    Clip* m_eat;
    Clip* m_drink;
    QQuickItem* m_eatCaption;
    QQuickItem* m_drinkCaption;
    /// Owns the captions' entry and the waiting for a press.
    Live<> m_question;
};

} // namespace tarvex
