#pragma once

#include "painter/Job.h"

namespace tarvex::paint::scenery {

/// The assets that the central server hands out: the cover, the backgrounds, the videos and the sounds.
Jobs assetJobs(const Sources& sources);

} // namespace tarvex::paint::scenery
