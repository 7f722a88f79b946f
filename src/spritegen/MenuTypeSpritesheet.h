#pragma once

#include <QImage>
#include <QJsonObject>

/// The one picture that holds a thumbnail of every menu type, laid out by MenuTypeSheetLayout.
namespace tarvex::MenuTypeSpritesheet {

/// Paints the sheet of a "menutype" answer from the pictures below \a rootDirectory. A type without a readable
/// thumbnail gets the generic picture, or stays black. The image is null when no layout holds that many types.
///
/// Reads files, and may be called from any thread.
QImage paint(const QJsonObject& answer, const QString& rootDirectory);

} // namespace tarvex::MenuTypeSpritesheet
