#pragma once

#include "painter/Job.h"

namespace tarvex::paint {

/// The list atlas of each theme, and the icons of the tags.
Jobs atlasJobs(const Sources& sources);

} // namespace tarvex::paint
