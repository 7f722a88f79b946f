#pragma once

#include "config/Settings.h"

#include <QColor>
#include <QFont>
#include <QQmlEngine>

namespace tarvex {

/// What skins need to know of the configuration. The palette that they paint with is parts/Style.qml.
class Look : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The design resolution.
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)
    Q_PROPERTY(int topBarHeight READ topBarHeight CONSTANT)
    /// Whether that is the 1024 x 768 of the iOS variant.
    Q_PROPERTY(bool narrow READ isNarrow CONSTANT)
    /// Screen pixels to a design pixel, for whatever is rasterised.
    Q_PROPERTY(double pixelScale READ pixelScale NOTIFY changed)
    Q_PROPERTY(bool secondBrand READ isSecondBrand CONSTANT)
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QColor corporateColor READ corporateColor CONSTANT)
    Q_PROPERTY(QColor splashForegroundColor READ splashForegroundColor CONSTANT)
    Q_PROPERTY(int themeNum READ themeNum NOTIFY changed)
    Q_PROPERTY(bool classic READ isClassic NOTIFY changed)
    Q_PROPERTY(QColor topBarColor READ topBarColor NOTIFY changed)
    Q_PROPERTY(int unicodeShift READ unicodeShift CONSTANT)

public:
    explicit Look(QObject* parent = nullptr);

    /// Lets the skins follow a change of the theme, of its colours or of the viewport.
    static void refresh();

    static int width() { return Settings::appResolution.width(); }
    static int height() { return Settings::appResolution.height(); }
    static int topBarHeight() { return Settings::topBarHeight; }
    static bool isNarrow() { return Settings::iPadVersion; }
    static double pixelScale();
    static bool isSecondBrand() { return Settings::branding != Branding::TARVEX; }
    static QString appName() { return Settings::brandVars().appName; }
    static QColor corporateColor() { return Settings::brandVars().mainCorporateColor; }
    static QColor splashForegroundColor() { return Settings::brandVars().splashForegroundColor; }
    static int themeNum() { return Settings::themeNum; }
    static bool isClassic() { return Settings::isClassicTheme(); }
    static QColor topBarColor() { return Settings::themeTopBarColor; }
    static int unicodeShift();

    Q_INVOKABLE static QFont font(int themeNum, int size, bool bold, bool unicode, double letterSpacing);
    Q_INVOKABLE static bool needsUnicodeFont();
    Q_INVOKABLE static bool hasUnicodeCurrency(const QString& text);
    Q_INVOKABLE static QUrl atlasRegion(const QString& name);
    Q_INVOKABLE static QUrl icon(const QString& name, const QColor& color);

signals:
    void changed();
};

} // namespace tarvex
