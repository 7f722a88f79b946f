#pragma once

#include "painter/Job.h"

namespace tarvex::paint::drinks {

/// Every picture and thumbnail that a drink of the data base names.
Jobs pictureJobs(const Sources& sources);

} // namespace tarvex::paint::drinks
