#pragma once

#include "painter/scenery/Film.h"

namespace tarvex::paint::scenery {

/// The two colours of a scene's light.
struct Mood {
    Light main;
    Light accent;
};

/// A dark room with a swathe of lamps far out of focus.
Film distantLights(QSize size, const Mood& mood, int seed);

/// A dark room whose lamps keep to the top and the bottom, so that text can stand across its middle.
Film quietRoom(QSize size, const Mood& mood);

/// Shelves of bottles before a glowing wall.
Film backBar(QSize size, const Mood& mood, int seed);

/// A row of hammered copper stills.
Film stillHouse(QSize size);

/// Morning light through a tall window, under hanging lamps.
Film cafe(QSize size);

} // namespace tarvex::paint::scenery
