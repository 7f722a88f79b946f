#pragma once

#include "painter/drinks/Emblem.h"

#include <QString>

namespace tarvex::paint::drinks {

/// What a bottle's label says, and how it looks.
struct Label {
    enum class Layout { Framed, Banded, Plain, Pictorial };
    enum class Lettering { Capitals, Italic, Roman };

    QString title;
    /// The small line below the title: where the drink comes from, or what it is.
    QString subtitle;
    QString vintage;
    Inks inks;
    Layout layout = Layout::Framed;
    Lettering lettering = Lettering::Capitals;
    Emblem emblem = Emblem::Estate;

    /// A design chosen by chance; the same title gives the same one.
    static Label designed(QString title, QString subtitle, QString vintage);
};

/// The label lying flat.
QImage paintLabel(const Label& label, QSize size);

} // namespace tarvex::paint::drinks
