#pragma once

#include "base/ListFilters.h"
#include "screens/list/FilterDropDown.h"

namespace tarvex {

class Alphabet;
class FilterCtl;
struct SelDataHeap;

/// The column beside the result list, in which the guest chooses filter values or a letter; either clears the other.
/// It keeps the choices in the selection record, and leaves the searching to its screen.
class SearchPanel : public tarvex::Clip {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SearchPanel(QQuickItem* parent = nullptr);

    /// Builds the controls for a "list" answer, showing the choices that the selection record holds.
    void prepare(const QJsonObject& answer);

    const QList<PriceRange>& priceRanges() const { return m_priceRanges; }

    /// Takes no choice until unlock().
    void lock();
    void unlock();

signals:
    /// The choices have changed. The letter bar stays locked until unlock().
    void searchWanted();
    /// The last filter was unchecked.
    void filtersCleared();
    void letterCleared();

private:
    void showTitles();
    void addFilterControls(bool hidePrice);
    FilterCtl* addFilterControl(int fieldNum, const QString& name, const QString& label, QList<FilterOption> options);
    void prepareLetterBar();
    QList<FilterOption> priceOptions() const;

    void screen_list_search_filter(FilterCtl* control, const QString& label, const QList<FilterOption>& options);
    void screen_list_search_filter_selection(const FilterOption& option);
    void screen_list_search_filter_end();
    void screen_list_alphabet_action();
    void uncheck(FilterCtl* control);
    void searchByFilters();
    void recordChoices();
    void showControls(bool shown);

    SelDataHeap& m_choices;
    Clip* m_filters;
    FilterDropDown* m_dropDown;
    Alphabet* m_alphabet;
    QPointF m_filterListContainerPosition;
    QList<FilterCtl*> m_controls;
    /// The one whose drop-down was opened last.
    FilterCtl* m_openControl = nullptr;
    QList<PriceRange> m_priceRanges;
};

} // namespace tarvex
