#pragma once

#include <QHash>
#include <QImage>

class QQuickImageProvider;

namespace tarvex {

/// A picture with named regions, as a texture packer writes it.
class TextureAtlas {
public:
    /// The empty atlas when either file cannot be read. Safe on any thread.
    static TextureAtlas read(const QString& xmlPath, const QString& picturePath);

    /// The list-item atlas of the theme in force, which skins show with AtlasImage.
    static const TextureAtlas& currentThemeAtlas();
    static void setCurrentThemeAtlas(TextureAtlas atlas);
    /// The address of a region of the current atlas for a QML Image. Empty when there is no such region.
    static QUrl regionUrl(const QString& name);
    static QQuickImageProvider* createProvider();

    bool contains(const QString& name) const { return m_regions.contains(name); }
    /// Null when there is no such region.
    QImage region(const QString& name) const;

private:
    /// Packed, because few regions are on display at a time, and Qt Quick keeps its own copy of those.
    struct Region {
        QSize size;
        QByteArray packedPixels;
    };

    QHash<QString, Region> m_regions;
};

} // namespace tarvex
