#pragma once

#include "painter/scenery/Encoder.h"

namespace tarvex::paint::scenery {

/// A slow flight towards the evening sun. It comes out of white and ends in white, as the screens around it do.
Footage introFootage(QSize size, const QString& house);

/// A seamless loop in which the view of `still` breathes and specks of warm light drift before it.
Footage driftingFootage(const QImage& still, QSize size);

} // namespace tarvex::paint::scenery
