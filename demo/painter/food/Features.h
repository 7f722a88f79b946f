#pragma once

#include "painter/Job.h"

namespace tarvex::paint::food {

/// The icons of the dish filters: vegetarian, vegan, gluten-free, spicy and the chef's choice, numbered from 1, one
/// for the highlights, and one for any other feature.
Jobs featureIconJobs();

} // namespace tarvex::paint::food
