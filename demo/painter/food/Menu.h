#pragma once

#include "painter/Job.h"

namespace tarvex::paint::food {

/// The food menu's pictures: the dishes, the tasting menu's page and the feature icons.
/// The menu types and the slide show have none of their own: they show the dishes.
Jobs menuJobs(const Sources& sources);

} // namespace tarvex::paint::food
