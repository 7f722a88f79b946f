#pragma once

#include "painter/food/Spot.h"

/// Each dish comes with its plate, which is centred on the spot and about 270 mm across.
namespace tarvex::paint::food {

// Tapas.cpp
void iberianHam(const Spot& spot);
void cheeseBoard(const Spot& spot);
void oysters(const Spot& spot);
void padronPeppers(const Spot& spot);
void hamCroquettes(const Spot& spot);
void tomatoBread(const Spot& spot);
void garlicPrawns(const Spot& spot);
void marinatedOlives(const Spot& spot);

// Starters.cpp
void burrata(const Spot& spot);
void gazpacho(const Spot& spot);
void tunaTartare(const Spot& spot);
void asparagusWithEgg(const Spot& spot);
void beetrootSalad(const Spot& spot);

// RiceAndPasta.cpp
void paella(const Spot& spot);
void mushroomRisotto(const Spot& spot);
void spaghettiWithClams(const Spot& spot);
void pumpkinRavioli(const Spot& spot);

// Mains.cpp
void seaBass(const Spot& spot);
void salmon(const Spot& spot);
void octopus(const Spot& spot);
void mussels(const Spot& spot);
void ribEye(const Spot& spot);
void lambChops(const Spot& spot);
void duck(const Spot& spot);

// Desserts.cpp
void cremaCatalana(const Spot& spot);
void fondant(const Spot& spot);
void lemonTart(const Spot& spot);
void cheesecake(const Spot& spot);
void sorbets(const Spot& spot);

} // namespace tarvex::paint::food
