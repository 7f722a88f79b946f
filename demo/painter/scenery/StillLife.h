#pragma once

#include "painter/scenery/Film.h"

namespace tarvex::paint::scenery {

/// Where a bottle and a glass stand, in the film's measures.
struct TableSetting {
    /// The y of the table's far edge.
    double tableEdge;
    QPointF bottleFoot;
    QPointF glassFoot;
    double bottleHeight;
};

/// Fills the film below `edge` with a polished table top that gleams with the light above it.
void addTable(Film& film, double edge);

/// Sets a bottle of the house's red wine and a filled glass on a polished table, against the light of what the film
/// already shows.
void addStillLife(Film& film, const TableSetting& setting, const QString& house);

} // namespace tarvex::paint::scenery
