#include "screens/initial/SlidingPane.h"

#include "config/Settings.h"
#include "display/Tween.h"
#include "screens/initial/StartChoices.h"

namespace tarvex {

SlidingPane::SlidingPane(Side side, Clip* parent)
    : Clip(parent)
{
    setSize(Settings::appResolution);
    setX(static_cast<int>(side) * width());
}

void SlidingPane::arrangeButtons(qsizetype mostInOneRow)
{
    const QList<QQuickItem*> buttons = childItems();
    const QList<QRectF> places = layOutRows(buttons.size(), mostInOneRow, buttons.first()->size(), size());
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        buttons[i]->setPosition(places[i].topLeft());
        buttons[i]->setScale(places[i].width() / buttons[i]->width());
    }
}

void SlidingPane::slideIn(Duration duration, QObject* owner, Callback arrived)
{
    m_entry = Tween(this, duration)
                  .to("x", 0)
                  .easing(Ease::OutBack)
                  .delay(Settings::animationStartDelay)
                  .ownedBy(owner)
                  .start([this, arrived = std::move(arrived)] {
                      m_arrived = true;
                      if (arrived)
                          arrived();
                  });
}

void SlidingPane::slideOut(Side side, QObject* owner, Callback gone)
{
    m_leaving = true;
    m_entry.cancel();
    Tween(this, Settings::iconAnimationTime)
        .to("x", static_cast<int>(side) * width())
        .easing(Ease::InBack)
        .ownedBy(owner)
        .start([this, gone = std::move(gone)] {
            dispose();
            gone();
        });
}

} // namespace tarvex
