/*
 * Defines a PrintTo() for a number of Qt types, which GoogleTest calls to show a value and which
 * writes what QDebug would. The overloads stand outside any namespace because GoogleTest finds
 * them by the namespace of the type.
 */
#pragma once

// Lets GoogleTest show Qt's values in its failure messages. Include this in place of the GoogleTest headers.

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QRectF>
#include <QUrl>

#include <gmock/gmock.h>

#include <ostream>

// The functions are inline so that several test sources can include them without clashing at link
// time.
#define TARVEX_PRINT_WITH_QDEBUG(Type)                                                                                 \
    inline void PrintTo(const Type& value, std::ostream* out)                                                          \
    {                                                                                                                  \
        *out << QDebug::toString(value).toStdString();                                                                 \
    }

TARVEX_PRINT_WITH_QDEBUG(QByteArray)
TARVEX_PRINT_WITH_QDEBUG(QJsonArray)
TARVEX_PRINT_WITH_QDEBUG(QJsonObject)
TARVEX_PRINT_WITH_QDEBUG(QJsonValue)
TARVEX_PRINT_WITH_QDEBUG(QPointF)
TARVEX_PRINT_WITH_QDEBUG(QRect)
TARVEX_PRINT_WITH_QDEBUG(QRectF)
TARVEX_PRINT_WITH_QDEBUG(QSize)
TARVEX_PRINT_WITH_QDEBUG(QString)
TARVEX_PRINT_WITH_QDEBUG(QUrl)

#undef TARVEX_PRINT_WITH_QDEBUG
