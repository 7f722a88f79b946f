/*
 * Sets up the buttons of the map: entries that fit their width to their caption, and a tab at the
 * right edge. An entry shows its light in a chosen label or colour and limits presses to its face.
 * The tab is hidden before each new showing, and on the iOS variant it slides in before its
 * caption fades in. Both steps share one timer, so hiding stops whichever is running.
 */
#include "controls/map/MapButtons.h"

#include "config/Settings.h"
#include "display/Picture.h"
#include "display/Tween.h"

namespace tarvex {

namespace {

/// How far a caption of another size than the usual one moves down.
int captionShift(int size)
{
    // Size 20 gives 17 - 20 + 1 = -2, a move up by 2, and size 15 gives 1 down. Sizes 16 and 18
    // come out as 0.
    constexpr int usualSize = 17;
    return size == usualSize ? 0 : usualSize - size + (size > usualSize ? 1 : -1);
}

} // namespace

MapListButton::MapListButton(QQuickItem* parent, ListenerType listenerType)
    : GenericButton(listenerType, parent)
{
    setSkin("MapListButtonSkin");
    const int size = Settings::fontSizes.type["txtBtnX"];
    // The classic theme draws the caption one size larger, but the shift below still goes by the
    // size from the settings.
    const TextField caption = textField("txtBtn").setSize(size + (Settings::isClassicTheme() ? 1 : 0));
    caption->setY(caption->y() + captionShift(size));
}

void MapListButton::fitToText(double widest)
{
    constexpr double narrowest = 64;
    constexpr int rightMargin = 18;
    // The caption is measured at the full width, not at the one left by an earlier call.
    setWidth(widest);
    const TextField caption = buttonTextField();
    // A caption at 20 with a text of 50.4 needs 88.4 and gets 89. The clamp requires widest to be
    // at least 64.
    setWidth(std::clamp(std::ceil(caption->x() + caption.textWidth() + rightMargin), narrowest, widest));
}

void MapListButton::showLight(const QString& label)
{
    part("mcLight")->setLabel(label);
    part("mcLight")->setVisible(true);
}

void MapListButton::setIndicatorColor(Rgb color)
{
    part("mcLight")->setColor(color);
    showLight("dot");
}

Picture* MapListButton::iconContainer() const
{
    return part<Picture>("mcTagIcon");
}

bool MapListButton::contains(const QPointF& point) const
{
    // The point is in the button's coordinates and must be mapped to the face's. Without a face
    // the button takes no presses.
    const Clip* face = findPart("mcBtnBkg");
    return face && face->contains(mapToItem(face, point));
}

MapAllCountriesButton::MapAllCountriesButton(QQuickItem* parent)
    : GenericButton(ListenerType::MouseDown, parent)
{
    setSkin("MapAllCountriesButtonSkin");
    setY(Settings::themeTypeMapAllCountriesButtonPosY);
    setVisible(false);
}

void MapAllCountriesButton::show(const QString& text)
{
    constexpr int overhang = 4;
    // Stops a slide still under way, which would otherwise go on moving the tab. An empty text
    // ends here, with the tab hidden.
    hide();
    if (text.isEmpty())
        return;
    setButtonText(text);
    setVisible(true);

    const int edge = Settings::appResolution.width();
    // With an edge of 1000 and a width of 120 the tab stands at 884, so its last 4 pixels lie past
    // the edge.
    const double place = edge - width() + overhang;
    if (!Settings::iPadVersion)
        return setX(place);

    setX(edge);
    QQuickItem* caption = buttonTextField().item();
    caption->setOpacity(0);
    // The slide's end callback puts the fade into the same timer, so hide() can cancel either
    // step.
    m_slideIn = Tween(this, Settings::typeAllCountriesButtonAnimationTime)
                    .to("x", place)
                    .easing(Ease::Out)
                    .delay(Settings::typeAllCountriesButtonAnimationStartDelay)
                    .start([this, caption] {
                        m_slideIn = Tween(caption, Settings::iconAnimationTime).to("opacity", 1).start();
                    });
}

void MapAllCountriesButton::hide()
{
    m_slideIn.cancel();
    setVisible(false);
}

} // namespace tarvex
