#pragma once

#include "painter/Job.h"

namespace tarvex::paint::atlases {

/// The icons of the tags, and the list atlas of each theme. An atlas has these regions, stored at twice their size:
///
/// | region                                      | design size | shows                                               |
/// |---------------------------------------------|-------------|-----------------------------------------------------|
/// | listItemBkg, listItemDetailBkg              | 660 x 239   | a row's card, 635 x 227 in the top left corner      |
/// | listItemPlaceholder<kind>                   | 120 x 200   | a drink's silhouette                                |
/// | listItemSquarePlaceholder<kind>             | 128 x 128   | the same                                            |
/// | listIcon<price>                             | 32 x 32     | a price's icon, in the theme's label colour         |
/// | buttonIconCategory1 to buttonIconCategory6  | 150 x 150   | a category's round face                             |
/// | menuListItemPlaceholder                     | 305 x 216   | an empty plate                                      |
/// | menuListIconAllergen01 to ...Allergen14     | 24 x 24     | an allergen, in white                               |
///
/// <kind> is a category from 2 to 6, or "1-" and a wine type: 1 to 6, 69 or 70. <price> is WineBottle, WineGlass,
/// Shop, LiquorGlass, LiquorBottle, LiquorPremium, LiquorShot, BeerBottle, WaterBottle, Cocktail or Coffee.
Jobs assetJobs(const Sources& sources);

} // namespace tarvex::paint::atlases
