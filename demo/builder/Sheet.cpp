/*
 * Reads text files whole and splits tab-separated ones into rows by column name, with a
 * SourceError for a file it cannot open or a line that does not fit.
 */
#include "builder/Sheet.h"

#include <QFile>

namespace tarvex::builder {

QString readText(const QString& filePath)
{
    QFile file(filePath);
    // Text mode turns Windows line ends into "\n", so no carriage return sticks to a line's last
    // cell.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw SourceError(filePath + ": " + file.errorString());
    return QString::fromUtf8(file.readAll());
}

Sheet Sheet::read(const QString& filePath)
{
    const QStringList lines = readText(filePath).split(u'\n', Qt::SkipEmptyParts);
    Sheet sheet{.columns = lines.value(0).split(u'\t')};
    for (const QString& line : lines.mid(1)) {
        if (line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'\t');
        // A line may have fewer cells than there are columns. The missing ones then count as
        // empty.
        if (cells.size() > sheet.columns.size())
            throw SourceError(filePath + ": more cells than columns in: " + line);
        Row& row = sheet.rows.emplace_back();
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (!cells[i].isEmpty())
                row[sheet.columns[i]] = cells[i];
        }
    }
    return sheet;
}

} // namespace tarvex::builder
