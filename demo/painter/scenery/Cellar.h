#pragma once

#include "painter/scenery/Film.h"

namespace tarvex::paint::scenery {

/// A brick vault with rows of casks under its lamps. Its far end lies left of the middle, where the bottle will stand.
Film cellar(QSize size);

} // namespace tarvex::paint::scenery
