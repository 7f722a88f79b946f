#pragma once

#include "painter/drinks/Emblem.h"

#include <QString>

namespace tarvex::paint::drinks {

/// What a bottle's label says, and how it looks.
struct Label {
    enum class Layout { Framed, Banded, Plain, Pictorial };
    enum class Lettering { Capitals, Italic, Roman };

    /// Gives the emblem its initial.
    QString house;
    QString title;
    /// The small line below the title: where the drink comes from.
    QString subtitle;
    QString vintage;
    Inks inks;
    Layout layout = Layout::Framed;
    Lettering lettering = Lettering::Capitals;
    Emblem emblem = Emblem::Estate;

    /// The labels of one house share their design, and differ in their inks.
    static Label designed(const QString& house, QString title, QString subtitle, QString vintage);
};

/// The label lying flat.
QImage paintLabel(const Label& label, QSize size);

} // namespace tarvex::paint::drinks
