#include "screens/list/SearchPanel.h"

#include "base/Json.h"
#include "config/UIStrings.h"
#include "controls/Alphabet.h"
#include "controls/FilterCtl.h"
#include "screens/list/PriceRanges.h"
#include "shell/Main.h"

namespace tarvex {

using UIStrings::loc;

namespace {

constexpr int priceFieldNum = 0;
/// Choices are recorded at their field's number, so a server must not name just any.
constexpr int highestFieldNum = 999;
constexpr int gapBetweenControls = 4;

QList<QJsonObject> usableFields(const QJsonArray& filterData)
{
    QList<QJsonObject> fields = records(filterData);
    fields.removeIf([](const QJsonObject& field) {
        const int num = toInt(field["num"]);
        return num <= priceFieldNum || num > highestFieldNum;
    });
    return fields;
}

QList<FilterOption> optionsOf(const QJsonObject& field)
{
    QList<FilterOption> options;
    for (const QJsonObject& item : records(field["items"])) {
        if (!item["text"].isNull() && !item["text"].isUndefined())
            options.append({toInt(item["id"]), toText(item["text"])});
    }
    return options;
}

} // namespace

SearchPanel::SearchPanel(QQuickItem* parent)
    : Clip(parent)
    , m_choices(Main::getInstance().selData)
{
    setSkin("SearchPanelSkin");
    m_filters = part("mcFilters");
    m_dropDown = part<FilterDropDown>("mcListContainer");
    m_alphabet = part<Alphabet>("mcAlphabet");
    m_filterListContainerPosition = m_dropDown->position();

    part("sprTrans")->onPress(this, [this] { screen_list_search_filter_end(); });
    connect(m_dropDown, &FilterDropDown::dismissed, this, &SearchPanel::screen_list_search_filter_end);
    connect(m_dropDown, &FilterDropDown::chosen, this, &SearchPanel::screen_list_search_filter_selection);
    connect(m_alphabet, &Alphabet::alphabetSelect, this, &SearchPanel::screen_list_alphabet_action);
}

void SearchPanel::prepare(const QJsonObject& answer)
{
    if (m_choices.currentInitials.isEmpty())
        m_choices.currentInitials = toText(answer["initials"]);
    m_choices.filterData = answer["fields"].toArray();
    m_priceRanges = priceRangesOf(answer);

    showTitles();
    addFilterControls(isTruthy(answer["hideprice"]));
    prepareLetterBar();
}

void SearchPanel::lock()
{
    m_filters->setEnabled(false);
    m_alphabet->setInitials({});
}

void SearchPanel::unlock()
{
    m_filters->setEnabled(true);
    m_alphabet->setInitials(m_choices.currentInitials);
    m_alphabet->blockUI = false;
}

void SearchPanel::showTitles()
{
    const auto show = [this](const QString& field, const QString& key) {
        return textField(field).setText(loc(key)).setColor(Settings::themeListLabelsColor);
    };
    show("txtSearchTitle", "PUB_Search_Title_Side");
    show("txtFeatTitle", "PUB_Search_Info_Title").setSize(Settings::themeListSideSubtitleTextSize);
    show("txtAlphabetTitle", "PUB_Search_Info_Alphabet_Title").setSize(Settings::themeListSideSubtitleTextSize);
}

void SearchPanel::addFilterControls(bool hidePrice)
{
    const QList<QJsonObject> fields = usableFields(m_choices.filterData);
    for (const QJsonObject& field : fields)
        addFilterControl(toInt(field["num"]), toText(field["field"]), toText(field["label"]), optionsOf(field));
    addFilterControl(priceFieldNum, "price", loc("PUB_Field_Price"), priceOptions())->setVisible(!hidePrice);

    // Without the letter bar there is more room.
    const bool tall = m_choices.worldHighlight;
    const int boxY = tall ? Settings::filterControlsTallBoxY : Settings::filterControlsBoxY;
    const int boxHeight = tall ? Settings::filterControlsTallBoxHeight : Settings::filterControlsBoxHeight;
    const int pitch = boxHeight / static_cast<int>(m_controls.size());
    m_filters->setY(boxY + 4 * (6 - static_cast<int>(fields.size())));
    for (int y = 0; FilterCtl * control : m_controls) {
        control->setY(std::exchange(y, y + pitch));
        control->setHeight(std::min<double>(control->height(), pitch - gapBetweenControls));
    }
}

FilterCtl* SearchPanel::addFilterControl(int fieldNum, const QString& name, const QString& label,
                                         QList<FilterOption> options)
{
    auto* control = new FilterCtl(fieldNum, label, m_filters);
    control->setObjectName("mcFlt_" + name);
    control->select(m_choices.currentFilter.value(fieldNum), m_choices.currentFilterText.value(fieldNum));

    const auto open = [=, this, options = std::move(options)] { screen_list_search_filter(control, label, options); };
    control->mcBtn()->onPress(this, open);
    control->mcChk()->onPress(this, [=, this] { control->isActive() ? uncheck(control) : open(); });
    return m_controls.emplace_back(control);
}

void SearchPanel::prepareLetterBar()
{
    m_alphabet->setVisible(!m_choices.worldHighlight);
    m_alphabet->setInitials(m_choices.currentInitials);
    m_alphabet->setCurrentX(m_choices.currentFilterInitial_xPos);
    m_alphabet->setSelectedLetter(m_choices.currentFilterInitial);
}

QList<FilterOption> SearchPanel::priceOptions() const
{
    const QString pattern =
        Settings::offlineMode ? m_choices.currencyPattern : loc("PUB_BackendSetting_CurrencyPattern");
    QList<FilterOption> options;
    for (int id = 1; const QString& caption : priceCaptions(m_priceRanges, pattern))
        options.append({id++, caption});
    return options;
}

void SearchPanel::screen_list_search_filter(FilterCtl* control, const QString& label,
                                            const QList<FilterOption>& options)
{
    m_openControl = control;
    showControls(false);
    m_dropDown->open(m_filterListContainerPosition, label, options, control->selectedId());
}

void SearchPanel::screen_list_search_filter_selection(const FilterOption& option)
{
    m_openControl->select(option.id, option.text);
    showControls(true);
    m_dropDown->shrinkInto(m_filters->position() + m_openControl->position()
                           + Settings::dropdownCloseAnimationEndPosition);
    searchByFilters();
}

void SearchPanel::screen_list_search_filter_end()
{
    showControls(true);
    m_dropDown->hide();
}

void SearchPanel::screen_list_alphabet_action()
{
    for (FilterCtl* control : m_controls)
        control->clear();
    screen_list_search_filter_end();
    recordChoices();
    if (m_alphabet->selectedLetter().isEmpty())
        emit letterCleared();
    else
        emit searchWanted();
}

void SearchPanel::uncheck(FilterCtl* control)
{
    control->clear();
    if (std::ranges::any_of(m_controls, &FilterCtl::isActive))
        return searchByFilters();
    recordChoices();
    emit filtersCleared();
}

void SearchPanel::searchByFilters()
{
    m_alphabet->clearSelection();
    recordChoices();
    emit searchWanted();
}

void SearchPanel::recordChoices()
{
    const int count = std::ranges::max(m_controls, {}, &FilterCtl::fieldNum)->fieldNum() + 1;
    m_choices.currentFilter = QList<int>(count);
    m_choices.currentFilterText = QStringList(count);
    for (const FilterCtl* control : m_controls) {
        if (control->isActive()) {
            m_choices.currentFilter[control->fieldNum()] = control->selectedId();
            m_choices.currentFilterText[control->fieldNum()] = control->selectedText();
        }
    }
    m_choices.currentFilterInitial = m_alphabet->selectedLetter();
    m_choices.currentFilterInitial_xPos = m_alphabet->currentX();
}

void SearchPanel::showControls(bool shown)
{
    m_filters->setVisible(shown);
    part("sprTrans")->setVisible(!shown);
}

} // namespace tarvex
