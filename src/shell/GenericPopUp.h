#pragma once

#include "display/Clip.h"

namespace tarvex {

/// Puts the one translucent backdrop on top of the classic layer, unless it is there already, and returns it.
Clip* showTransBkg();

/// The base of the modal pop-ups. One is open from open() until it closes, and is Main::messageBox for that long.
class GenericPopUp : public Clip {
    Q_OBJECT

public:
    /// Keep hands the backdrop on to a pop-up that follows at once.
    enum class Backdrop { Remove, Keep };
    /// For pop-ups that tell their opener of every closing.
    enum class Report { AsUsual, Never };

    /// What the top bar's Back does.
    virtual void closeBox(Backdrop backdrop = Backdrop::Remove, Report report = Report::AsUsual);
    /// What a press on the backdrop and the top bar's Home do.
    virtual void dismiss() { closeBox(); }

protected:
    GenericPopUp();

    /// Shows the pop-up, which has its skin by now, centred over the backdrop. A part "mcClose" closes it.
    void open(QPoint offset = {});
};

} // namespace tarvex
