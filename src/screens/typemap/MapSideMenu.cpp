/*
 * Lays out the entries as buttons, in one column or in several filled from top to bottom, and
 * calls back when their icons have reported. Each show clears the former list and builds a new
 * clip, which the next clear destroys as a whole. The count of pending icons ties show, the image
 * callbacks and clear together.
 */
#include "screens/typemap/MapSideMenu.h"

#include "controls/map/MapButtons.h"
#include "display/Picture.h"
#include "shell/Main.h"

namespace tarvex {

namespace {

constexpr int columnWidth = Settings::typeSelectionSideMenuWidth;
constexpr int rowsOnScreen = Settings::typeSelectionMaxElementsInColumn;

} // namespace

MapSideMenu::MapSideMenu(QQuickItem* parent)
    : Clip(parent)
{
    setSkin("MapSideMenuSkin");
    setTouchable(true);
}

void MapSideMenu::show(const QString& caption, const QList<Entry>& entries, Layout layout, const Callback& ready)
{
    // An empty list counts as one entry, or rows would be 0 and the division below would fail. If
    // 12 rows fit, 30 entries in columns give 12 rows and (30 + 11) / 12 = 3 columns.
    const int count = std::max(1, static_cast<int>(entries.size()));
    const int rows = layout == Layout::Columns ? std::min(count, rowsOnScreen) : count;
    const int columns = (count + rows - 1) / rows;
    // An entry that fired on the press would be chosen by every attempt to scroll.
    const bool scrolls = rows > rowsOnScreen || columns * columnWidth > Settings::appResolution.width();
    const auto listenerType = scrolls ? GenericButton::ListenerType::Click : GenericButton::ListenerType::MouseDown;

    clear();
    setCaption(caption, columns);
    Clip* list = part("mcList");
    m_entries = new Clip(list);

    for (int n = 0; n < entries.size(); ++n) {
        const Entry& entry = entries[n];
        auto* button = new MapListButton(m_entries, listenerType);
        const double pitch = button->height() / Settings::themeMapListButtonVerticalSpaceCoef;
        // With 12 rows, entry 13 goes to column 1, row 1, both counted from 0.
        button->setPosition(QPoint(columnWidth * (n / rows), qRound(pitch * (n % rows))));
        list->setHeight(qRound(pitch * rows));
        button->setButtonText(entry.text);
        button->doFunction = entry.action;
        if (!entry.light.isEmpty())
            button->showLight(entry.light);
        else if (!Settings::isClassicTheme())
            button->setIndicatorColor(Main::getInstance().appTheme.getRandomRainbowColor());

        if (entry.icon.isEmpty())
            continue;
        // Counted before the request, since the callback counts down. It ignores its flag, so an
        // icon is settled whatever the result.
        ++m_pendingIcons;
        button->iconContainer()->showImage(entry.icon, [this, ready](bool) {
            if (--m_pendingIcons == 0)
                ready();
        });
    }
    part<QQuickItem>("scroller")->setProperty("interactive", scrolls);
    // Without icons, ready runs before show returns.
    if (m_pendingIcons == 0)
        ready();
}

void MapSideMenu::clear()
{
    destroyDisplayObject(m_entries);
    m_pendingIcons = 0;
    part("mcList")->setHeight(0);
    // Back to the start, or a new list could open scrolled to where the last one was left.
    auto* scroller = part<QQuickItem>("scroller");
    scroller->setProperty("contentX", 0);
    scroller->setProperty("contentY", 0);
}

void MapSideMenu::setCaption(const QString& caption, int columns)
{
    part<QQuickItem>("mcListBkg")->setWidth(columnWidth * columns);
    const int size = Settings::fontSizes.type["txtSelectMsg"] + (Settings::isClassicTheme() ? 1 : 0);
    const TextField field = textField("txtMsg").setSize(size).setText(caption);
    field->setX(Settings::typeSelectionTitleX + (width() - columnWidth) / 2);
}

} // namespace tarvex
