/*
 * Builds the column of interface languages and keeps one of them marked.
 */
#include "controls/buttons/LangMiniButton.h"

#include "config/Settings.h"
#include "config/UIStrings.h"

namespace tarvex {

LangMiniButton::LangMiniButton(const QString& langCode, QQuickItem* parent)
    : GenericButton(ListenerType::MouseDown, parent)
    , m_langCode(langCode)
{
    setSkin("LangMiniButtonSkin");
    textField("txtBtn")
        .setText(UIStrings::appStrings()[langCode]["LANG_Name"].toString())
        .setUnicode(UIStrings::needsUnicodeFont(langCode));
    setButtonSelected(langCode == UIStrings::langCode);
}

void addAppLanguagesMenu(Clip* container, const std::function<void(const QString& langCode)>& chosen)
{
    constexpr int overlap = 5;
    QStringList codes = UIStrings::appStrings().keys();
    // The current language gets key 0, so it leads as long as the other orders are above 0. With
    // orders 1, 2 and 3 and the third language current, the keys are 1, 2 and 0.
    std::ranges::sort(codes, {}, [](const QString& code) {
        return code == UIStrings::langCode ? 0 : UIStrings::appStrings()[code]["LANG_Order"].toInt();
    });

    QPointF position = Settings::langMiniTopLeft;
    for (const QString& code : codes) {
        auto* button = new LangMiniButton(code, container);
        button->setPosition(position);
        // Each button covers the last 5 units of the one above: at a height of 40 the next starts
        // 35 lower.
        position.ry() += button->height() - overlap;
        button->doFunction = [container, chosen, code] {
            for (auto* other : container->findChildren<LangMiniButton*>())
                other->setButtonSelected(other->langCode() == code);
            chosen(code);
        };
    }
}

} // namespace tarvex
