#pragma once

#include "controls/buttons/GenericButton.h"

namespace tarvex {

/// Which script picks the font of a language's name.
enum class NameFont {
    /// The name's own: a Spanish name keeps the theme's font under a Chinese interface.
    Own,
    /// The name's own, or the interface language's where that needs the Unicode font.
    OwnOrInterface,
};

/// Shows a content language in a skin that has a LangFace and a "txtLang": its code in capitals, and its name.
void showLanguage(const Clip& button, const QString& code, const QString& name, NameFont font);

/// Paints the LangFace of \a button, and the code on it: in the top bar's colour in the first brand's modern theme,
/// otherwise black.
void tintLangFace(const Clip& button);

/// The small switch between two content languages.
class LangButton : public tarvex::GenericButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LangButton(QQuickItem* parent = nullptr);

    void setLanguage(const QString& code, const QString& name) { showLanguage(*this, code, name, NameFont::Own); }
    TextField buttonTextField() const override { return textField("txtLang"); }
};

} // namespace tarvex
