#pragma once

#include <QHash>
#include <QStringList>

#include <stdexcept>

namespace tarvex::builder {

/// A fault in the sources. It ends the build.
struct SourceError : std::runtime_error {
    explicit SourceError(const QString& message)
        : std::runtime_error(message.toStdString())
    {}
};

QString readText(const QString& filePath);

/// A tab-separated file whose first line names the columns. Lines that begin with "#" are comments.
struct Sheet {
    /// The cells by column. Empty cells are left out.
    using Row = QHash<QString, QString>;

    static Sheet read(const QString& filePath);

    QStringList columns;
    QList<Row> rows;
};

} // namespace tarvex::builder
