/*
 * Puts a language's code and name into a skin and picks font and colours for them; the functions
 * take any clip with the right parts, so other buttons can share them.
 */
#include "controls/buttons/LangButton.h"

#include "config/Settings.h"
#include "config/UIStrings.h"
#include "display/Effects.h"

namespace tarvex {

void showLanguage(const Clip& button, const QString& code, const QString& name, NameFont font)
{
    button.textField("txtLangCode").setText(code.toUpper());
    const TextField nameField = button.textField("txtLang").setText(name);
    // The lookup uses the code in lower case while the face shows it in capitals, so "es" is
    // looked up and "ES" is shown.
    const bool ownScriptNeedsIt = UIStrings::needsUnicodeFont(code.toLower());
    if (font == NameFont::Own)
        nameField.setUnicode(ownScriptNeedsIt);
    else
        nameField.uniFmt(ownScriptNeedsIt);
}

void tintLangFace(const Clip& button)
{
    const bool takesAccent = !Settings::isClassicTheme() && Settings::branding == Branding::TARVEX;
    button.part("mcIcon")->setColor(takesAccent ? Settings::themeTopBarColor : 0);
}

LangButton::LangButton(QQuickItem* parent)
    : GenericButton(ListenerType::MouseDown, parent)
{
    setSkin("LangButtonSkin");
    tintLangFace(*this);
    if (const auto filter = Settings::brandVars().corporateColorFilter; filter && !Settings::isClassicTheme())
        adjustColorProperties(this, *filter);
}

} // namespace tarvex
