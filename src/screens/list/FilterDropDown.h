#pragma once

#include "base/Clock.h"
#include "display/Clip.h"

namespace tarvex {

struct FilterOption {
    int id;
    QString text;
};

/// The options of one filter, in a card that scrolls. It is hidden until it is opened.
class FilterDropDown : public tarvex::Clip {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FilterDropDown(QQuickItem* parent = nullptr);

    /// Shows the card at \a position, also when it was still shrinking.
    void open(QPointF position, const QString& title, const QList<FilterOption>& options, int selectedId);
    /// Stops taking presses, and disappears into \a target.
    void shrinkInto(QPointF target);
    void hide();

signals:
    void chosen(const tarvex::FilterOption& option);
    /// The close button was pressed.
    void dismissed();

private:
    void addRows(const QList<FilterOption>& options, int selectedId);
    void markSelected(int id);

    Live<Clip> m_filterItemsContainer;
    Timer m_shrinking;
};

} // namespace tarvex
