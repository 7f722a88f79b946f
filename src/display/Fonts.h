#pragma once

#include <QFont>

namespace tarvex::Fonts {

/// The regular or bold font of a theme, or the Unicode font. Where the device lacks it, its stand-in, which is bold
/// when asked (the Unicode font has one weight); and behind either, fonts for every other script.
QFont forTheme(int themeNum, bool bold, bool unicode);

/// Does on another thread what the first text in each of these fonts would otherwise wait for on the interface
/// thread: the font database's matches and fallbacks, and reading the font files. The font engines themselves belong
/// to the thread that uses them, so those are still made on first use. Waits for its work when \a owner goes.
void prepare(QObject* owner);

/// How far a text in the Unicode font moves down. That font sits low in its line; its stand-in does not.
int unicodeShift();

/// Whether \a text holds a currency sign that the theme fonts lack.
bool hasUnicodeCurrency(const QString& text);

} // namespace tarvex::Fonts
