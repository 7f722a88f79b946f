#pragma once

#include "painter/scenery/Film.h"

namespace tarvex::paint::scenery {

/// Vine-clad hills and cypresses in the evening haze, looking into a sun that stands at `sunX` above far mountains.
Film vineyardAtDusk(QSize size, double sunX);

} // namespace tarvex::paint::scenery
