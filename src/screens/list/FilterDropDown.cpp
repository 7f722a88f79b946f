#include "screens/list/FilterDropDown.h"

#include "config/Settings.h"
#include "controls/HandHint.h"
#include "controls/scrolling/ScrollerElements.h"
#include "display/Tween.h"

namespace tarvex {

FilterDropDown::FilterDropDown(QQuickItem* parent)
    : Clip(parent)
{
    setVisible(false);
    setSkin("FilterDropDownSkin");
    part("mcCloseArea")->onPress(this, [this] { emit dismissed(); });
}

void FilterDropDown::open(QPointF position, const QString& title, const QList<FilterOption>& options, int selectedId)
{
    hide();
    textField("txtListTitle").setText(title);
    addRows(options, selectedId);
    setPosition(position);
    setScale(1);
    setEnabled(true);
    setVisible(true);
    if (options.size() - 1 > Settings::filterMaxItemsWithoutShowingScrollIcon)
        part<HandHint>("mcHand")->play();
}

void FilterDropDown::shrinkInto(QPointF target)
{
    setEnabled(false);
    m_filterItemsContainer->findChild<InteractiveScroller*>()->removeListeners();
    m_shrinking = Tween(this, Settings::dropdownCloseAnimationTime)
                      .to("x", target.x())
                      .to("y", target.y())
                      .to("scale", Settings::dropdownCloseAnimationEndScale)
                      .easing(Ease::Out)
                      .start([this] { hide(); });
}

void FilterDropDown::hide()
{
    m_shrinking.cancel();
    part<HandHint>("mcHand")->stop();
    destroyDisplayObject(m_filterItemsContainer);
    setVisible(false);
}

void FilterDropDown::addRows(const QList<FilterOption>& options, int selectedId)
{
    Clip* canvas = part("mcCanvas");
    m_filterItemsContainer = new Clip(canvas);
    auto* scroller = new InteractiveScroller(canvas, m_filterItemsContainer);
    connect(scroller, &InteractiveScroller::pressed, part<HandHint>("mcHand"), &HandHint::stop);

    double bottom = 0;
    for (const FilterOption& option : options) {
        auto* row = new FilterScrollerElement(option.id, option.text, scroller, m_filterItemsContainer);
        row->setY(bottom);
        bottom += row->height();
        row->doFunction = [this, option] {
            markSelected(option.id);
            emit chosen(option);
        };
    }
    m_filterItemsContainer->setHeight(bottom);
    skin()->setProperty("rowsHeight", bottom);
    markSelected(selectedId);
}

void FilterDropDown::markSelected(int id)
{
    for (auto* row : m_filterItemsContainer->findChildren<FilterScrollerElement*>())
        row->setSelected(row->itemId() == id);
}

} // namespace tarvex
