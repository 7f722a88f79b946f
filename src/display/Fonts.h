#pragma once

#include <QFont>

namespace tarvex::Fonts {

/// The regular or bold font of a theme, or the Unicode font. Where the device lacks it, its stand-in, which is bold
/// when asked (the Unicode font has one weight); and behind either, fonts for every other script.
QFont forTheme(int themeNum, bool bold, bool unicode);

/// How far a text in the Unicode font moves down. That font sits low in its line; its stand-in does not.
int unicodeShift();

/// Whether \a text holds a currency sign that the theme fonts lack.
bool hasUnicodeCurrency(const QString& text);

} // namespace tarvex::Fonts
