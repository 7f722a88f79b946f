#pragma once

#include "config/Branding.h"

/// The one way by which text from a server becomes markup. Qt's rich text would fetch whatever a tag points to.
namespace tarvex::RichText {

/// Keeps bold, italic, underline, breaks, paragraphs, lists and a font's size (in pixels) and colour, and closes what
/// was left open. Other HTML tags are dropped but not their content; a bare "&" or "<" shows as written, and a line
/// break as one. Filtering twice changes nothing, so filtered pieces can be put together and filtered again.
QString filter(const QString& html);

/// \a html, filtered, for Text.StyledText: that shrinks and elides as plain text does, but keeps its own size and
/// colour.
QString styled(const QString& html);

/// \a html, filtered, at another size or in another colour.
QString sized(const QString& html, int size);
QString colored(const QString& html, Rgb color);

} // namespace tarvex::RichText
