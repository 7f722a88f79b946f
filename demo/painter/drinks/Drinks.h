#pragma once

#include "painter/Job.h"

namespace tarvex::paint::drinks {

/// Every picture and thumbnail that a drink of the data base names, at the sizes that its category gives.
Jobs pictureJobs(const Sources& sources);

} // namespace tarvex::paint::drinks
