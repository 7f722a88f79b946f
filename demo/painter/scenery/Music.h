#pragma once

#include <vector>

namespace tarvex::paint::scenery {

/// A few soft, slow notes that die away in a large room. `key` is the lowest one, as a MIDI note number.
std::vector<float> quietPhrase(int key, int seed);

} // namespace tarvex::paint::scenery
