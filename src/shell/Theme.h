#pragma once

#include "base/Lifetime.h"
#include "config/Branding.h"

#include <QList>

namespace tarvex {

/// Switches between the two themes. Skins follow through Look and Style, and controls pick theirs when they are built.
class Theme : public QObject {
    Q_OBJECT

public:
    /// Any number but the classic theme's means the modern one.
    static int validThemeNum(int themeNum);

    /// Copies the theme's values into Settings and loads its atlas, also when it is the theme in force.
    void switchTheme(int themeNum);

    /// An indicator colour from the theme's palette, which must have one. None repeats until the palette is refilled.
    Rgb getRandomRainbowColor();

signals:
    void switched();
    /// The atlas has arrived.
    void themeLoaded();

private:
    void loadTextureAtlas();

    Live<> m_load;
    QList<Rgb> m_availableRainbowColors;
};

} // namespace tarvex
