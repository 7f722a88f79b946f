#pragma once

#include "controls/buttons/GenericButton.h"

namespace tarvex {

/// Shows a content language in a skin that has a LangFace and a "txtLang": its code in capitals, and its name in the
/// font that its own script needs.
void showLanguage(const Clip& button, const QString& code, const QString& name);

/// Paints the LangFace of \a button, and the code on it: in the top bar's colour in the first brand's modern theme,
/// otherwise black.
void tintLangFace(const Clip& button);

/// The small switch between two content languages.
class LangButton : public tarvex::GenericButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LangButton(QQuickItem* parent = nullptr);

    void setLanguage(const QString& code, const QString& name) { showLanguage(*this, code, name); }
    TextField buttonTextField() const override { return textField("txtLang"); }
};

} // namespace tarvex
