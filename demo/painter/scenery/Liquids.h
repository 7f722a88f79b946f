#pragma once

#include "painter/scenery/Film.h"

namespace tarvex::paint::scenery {

/// Strings of bubbles that rise through a drink of `colour`, lit from behind.
Film risingBubbles(QSize size, Light colour, int seed);

/// Rings that spread over a still pool.
Film ripples(QSize size);

/// Cream stirred into coffee, from above.
Film crema(QSize size);

} // namespace tarvex::paint::scenery
