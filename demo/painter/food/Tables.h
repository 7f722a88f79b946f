#pragma once

#include <QImage>

/// Whole pictures: a table top with all that stands on it.
namespace tarvex::paint::food {

/// The sample menu's dishes are numbered from 1. The last of them is the tasting menu.
constexpr int dishCount = 30;

/// A dish in its place setting, a little above the middle, since its name will lie across the bottom.
QImage dishPicture(int number, QSize size);

/// A place that is laid but not yet served.
QImage emptyPlace(QSize size);

/// Dark slate, bare but for its corners, for the courses of a menu to be written on.
QImage menuPage(QSize size);

/// An upright view of dishes on pale linen, whose foot is left free for a dark caption.
QImage sharedTable(QSize size);

} // namespace tarvex::paint::food
