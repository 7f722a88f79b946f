/*
 * Rows pass their presses on to the scroller, which moves the content they sit in and tells a tap
 * from a drag. When a row or the content moves, the row works out its place again, and hides once
 * it lies outside the screen's height.
 */
#include "controls/scrolling/ScrollerElements.h"

#include "config/Settings.h"

namespace tarvex {

GenericScrollerElement::GenericScrollerElement(InteractiveScroller* scroller, Clip* content)
    : Clip(content)
{
    scroller->takePressesOf(this);
    listen(this, &Clip::clicked, scroller, [this, scroller] {
        if (scroller->action() && doFunction)
            doFunction();
    });
    connect(this, &QQuickItem::yChanged, this, &GenericScrollerElement::showWithinBand);
    // A row's place on the canvas is the sum of its own y and the content's, so a change of either
    // counts.
    listen(content, &QQuickItem::yChanged, this, [this] { showWithinBand(); });
}

void GenericScrollerElement::showWithinBand()
{
    // Hiding a row would take the finger off it.
    const double top = parentItem()->y() + y();
    // A row 40 high still shows with its top at -40, and hides at -41.
    setVisible(isDown() || (top >= -height() && top <= Settings::appResolution.height()));
}

FilterScrollerElement::FilterScrollerElement(int itemId, const QString& text, InteractiveScroller* scroller,
                                             Clip* content)
    : GenericScrollerElement(scroller, content)
    , m_itemId(itemId)
{
    setObjectName("sprFltItem_" + QString::number(itemId));
    setSkin("FilterScrollerElementSkin");
    textField("txtName").setText(text);
    part("mcBkg")->setColor(Settings::themeListDropdownSelectedItemColor);
    connect(this, &Clip::downChanged, this, [this] { skin()->setProperty("pressed", isDown()); });
}

void FilterScrollerElement::setSelected(bool selected)
{
    part("mcBkg")->setFrame(selected ? 2 : 1);
}

} // namespace tarvex
