#pragma once

#include "display/Picture.h"
#include "shell/GenericPopUp.h"

namespace tarvex {

/// Shows a picture enlarged. It is open from the start, but invisible until its opener has filled the holder.
class LargeImage : public GenericPopUp {
    Q_OBJECT

public:
    LargeImage();

    Picture* holder() const { return part<Picture>("mcHolder"); }

    /// Not while the picture is being loaded under the overlay.
    void dismiss() override;
};

} // namespace tarvex
