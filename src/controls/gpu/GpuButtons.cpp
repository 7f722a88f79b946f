/*
 * Builds the large buttons on one base that lights up in customAction(), just before the button's
 * own action. Listening with None keeps GenericButton from adding a pressed look of its own.
 * GpuCategoryOptions joins two such buttons and reports either press through one callback, with
 * the option chosen.
 */
#include "controls/gpu/GpuButtons.h"

#include "config/Settings.h"
#include "controls/buttons/LangButton.h"
#include "display/Effects.h"

namespace tarvex {

namespace {

/// Half of a channel's range.
constexpr ColorAdjustment highlighted{.brightness = 255 / 2.0};

// The classic theme adds one to the configured size, so 20 becomes 21.
int captionSize()
{
    return Settings::fontSizes.initial["txtIconCtX"] + (Settings::isClassicTheme() ? 1 : 0);
}

} // namespace

GenericGpuButton::GenericGpuButton(const QString& skin, QQuickItem* parent)
    : GenericButton(ListenerType::None, parent)
{
    setSkin(skin);
}

void GenericGpuButton::customAction()
{
    adjustColorProperties(this, highlighted);
    // A second press while the button is lit starts the full time again, as the first timer would
    // otherwise put the light out early.
    m_highlight.cancel();
    m_highlight = Clock::after(Settings::buttonHighlightTime, this, [this] { adjustColorProperties(this, {}); });
}

LangGpuButton::LangGpuButton(const QString& name, const QString& code, QQuickItem* parent)
    : GenericGpuButton("LangGpuButtonSkin", parent)
{
    tintLangFace(*this);
    showLanguage(*this, code, name, NameFont::OwnOrInterface);
    textField("txtLang").setSize(captionSize());
}

CategoryGpuButton::CategoryGpuButton(const QString& text, int ctId, QQuickItem* parent)
    : GenericGpuButton("CategoryButton", parent)
{
    // Category 3, for example, asks for the label "buttonIconCategory3".
    part("mcIcon")->setLabel(QString("buttonIconCategory%1").arg(ctId));
    textField("txtIconText").setText(text).setSize(captionSize());
}

CategoryOptionGpuButton::CategoryOptionGpuButton(const QString& text, CategoryOption optId, QQuickItem* parent)
    : GenericGpuButton("CategoryOptionButton", parent)
{
    // The enum's values double as the icon's frame numbers, so renumbering them changes the
    // pictures.
    part("mcIcon")->setFrame(static_cast<int>(optId));
    textField("txtIconText").setText(text);
}

GpuCategoryOptions::GpuCategoryOptions(const QString& title, const QString& option1, const QString& option2,
                                       QQuickItem* parent)
    : Clip(parent)
{
    setSkin("CategoryOptions");
    textField("txtOptionsTitle").setText(title);
    addOption("btnOpt1", option1, CategoryOption::WholeList);
    addOption("btnOpt2", option2, CategoryOption::ByTheGlass);
}

void GpuCategoryOptions::addOption(const QString& place, const QString& text, CategoryOption optId)
{
    auto* button = new CategoryOptionGpuButton(text, optId, part(place));
    // The owner's callback is read at the press, so it can be assigned after construction; until
    // then a press only lights the button.
    button->doFunction = [this, optId] {
        if (doFunction)
            doFunction(optId);
    };
}

} // namespace tarvex
