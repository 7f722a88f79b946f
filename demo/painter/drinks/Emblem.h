#pragma once

#include "painter/Canvas.h"
#include "painter/Random.h"

namespace tarvex::paint::drinks {

/// The three colours that a label is printed with.
struct Inks {
    QColor paper;
    QColor text;
    QColor accent;

    QColor darkest() const { return paper.lightness() < text.lightness() ? paper : text; }
};

enum class Emblem { Estate, Shield, Wreath, Grapes, Sun, Compass, Sprig };
constexpr int emblemCount = 7;

/// A house's mark in the middle of `box`. Some marks bear the initial of the house's `name`.
void paintEmblem(Canvas& canvas, Emblem emblem, const QRectF& box, const Inks& inks, const QString& name);

/// Ridge behind ridge under a low sun, filling `box`.
void paintLandscape(Canvas& canvas, const QRectF& box, const Inks& inks, Random& random);

} // namespace tarvex::paint::drinks
