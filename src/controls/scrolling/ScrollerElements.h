#pragma once

#include "controls/scrolling/InteractiveScroller.h"

namespace tarvex {

/// A row of a flick scroller. A drag on it scrolls, and only a tap runs its action.
class GenericScrollerElement : public Clip {
    Q_OBJECT

public:
    Callback doFunction;

protected:
    /// The row goes into \a content, which \a scroller moves.
    GenericScrollerElement(InteractiveScroller* scroller, Clip* content);

private:
    /// Rows far out of sight are not drawn.
    void showWithinBand();
};

/// One option of a filter's drop-down.
class FilterScrollerElement : public GenericScrollerElement {
    Q_OBJECT

public:
    FilterScrollerElement(int itemId, const QString& text, InteractiveScroller* scroller, Clip* content);

    int itemId() const { return m_itemId; }
    void setSelected(bool selected);

private:
    const int m_itemId;
};

} // namespace tarvex
