#pragma once

#include "display/Picture.h"

#include <QDateTime>

/// Small services that several screens share. Those that need no application live in base/ and display/.
namespace tarvex::Util {

/// The address of the stored asset "<name>.<extension>". Empty when it is missing.
QUrl asset(const QString& name, const QString& extension);

/// Covers \a picture with one of the category's stored pictures, taken at random. With none that loads, it shows the
/// built-in background. \a done runs at once when none is stored.
void showBackgroundImage(int category, Picture* picture, Callback done = {});

/// Fades in, a moment from now, a list or a picture that came onto the screen transparent.
void fadeIn(Clip* clip, QObject* owner, Callback done = {});

/// Replaces the drawn shop icon in \a container by the account's own, when the theme in force has one.
void showAlternateShopIconIfExists(Clip* container);

/// Records that the stored assets are those of \a version. False when the record cannot be written.
bool downVersionUpdate(const QString& version);

/// The staff's message on what is left. \a opened is given for drinks that are served from an opened bottle.
QString stockLeftText(int units, std::optional<int> opened = {});

/// In the interface language.
QString getFullHumanDateTime(const QDateTime& date);

} // namespace tarvex::Util
