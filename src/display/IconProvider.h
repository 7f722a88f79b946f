#pragma once

#include <QQuickImageProvider>

namespace tarvex {

/// Serves "image://icon/<name>/<aarrggbb>": the drawing icons/<name>.svg or, when there is none, the glyph of that
/// name from the Material Design icon font, in that colour.
class IconProvider : public QQuickImageProvider {
public:
    IconProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace tarvex
