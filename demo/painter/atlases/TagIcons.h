#pragma once

#include "painter/Job.h"

namespace tarvex::paint::atlases {

/// Small coloured discs with a white symbol: organic, old vines, award, new, rare and local, numbered from 1.
Jobs tagIconJobs();

} // namespace tarvex::paint::atlases
