/*
 * Gives each button its skin and has it fire on the press. The tabs keep no record of which one is
 * open: highlight() repaints them all.
 */
#include "controls/buttons/DetailButtons.h"

#include "config/Settings.h"

namespace tarvex {

DetailButton::DetailButton(QQuickItem* parent)
    : GenericButton(ListenerType::MouseDown, parent)
{
    setSkin("DetailButtonSkin");
}

OrderButton::OrderButton(QQuickItem* parent)
    : GenericButton(ListenerType::MouseDown, parent)
{
    setSkin("OrderButtonSkin");
}

PurchaseOptionsButton::PurchaseOptionsButton(QQuickItem* parent)
    : GenericButton(ListenerType::MouseDown, parent)
{
    setSkin("PurchaseOptionsButtonSkin");
}

TabButton::TabButton(QQuickItem* parent)
    : GenericButton(ListenerType::MouseDown, parent)
{
    setSkin("TabButtonSkin");
}

void TabButton::highlight()
{
    // The tabs have to share one direct parent. This tab is among the children too, so one pass
    // marks it and clears the others.
    for (QQuickItem* sibling : parentItem()->childItems()) {
        if (auto* tab = qobject_cast<TabButton*>(sibling))
            tab->setHighlighted(tab == this);
    }
}

void TabButton::setHighlighted(bool highlighted)
{
    const bool classic = Settings::isClassicTheme();
    // The classic theme marks a tab by its background alone and leaves the text colour as it is.
    part("mcBtnBkg")->setOpacity(!highlighted ? 0 : classic ? 0.7 : 1);
    if (!classic)
        buttonTextField().setColor(highlighted ? Settings::themeDefaultTextColor : Settings::themeDetailLabelsColor);
}

} // namespace tarvex
