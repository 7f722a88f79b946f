#pragma once

#include <QStringList>

namespace tarvex {

/// Fills the first "%s1" with the first value, then the first "%s2" with the second, and so on.
QString replaceValues(QString text, const QStringList& values);

QString replaceFirst(QString text, const QString& before, const QString& after);

QString zeroPad(int number, int width);

/// Shortens a text that would not leave room for \a end within \a limit, at a blank where it has one.
QString str_limit(const QString& text, int limit = 100, const QString& end = "...");

/// Gives every blank-separated word a capital first letter.
QString capitalize(QString text);

/// Replaces the accented letters and ligatures of the western European languages by plain ones.
QString diacriticsRemove(const QString& text);

} // namespace tarvex
