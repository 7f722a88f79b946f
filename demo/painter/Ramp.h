#pragma once

#include <algorithm>

namespace tarvex::paint {

/// Eases from 0 at `from` to 1 at `to`, which may lie on either side of it.
inline double ramp(double from, double to, double value)
{
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace tarvex::paint
