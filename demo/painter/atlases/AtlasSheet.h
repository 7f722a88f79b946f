#pragma once

#include "painter/Canvas.h"

#include <vector>

namespace tarvex::paint::atlases {

/// Named regions packed in rows on one picture.
class AtlasSheet {
public:
    using Paint = std::function<void(Canvas& canvas, const QRectF& box)>;

    /// `paint` works in design pixels. The region gets twice as many, to stay sharp on a fine screen.
    void add(const QString& name, QSize designSize, Paint paint);

    QImage picture() const;
    /// The XML that names the regions of the picture, which is stored as `pictureName`.
    QByteArray description(const QString& pictureName) const;

private:
    struct Region {
        QString name;
        QRect place;
        Paint paint;
    };

    std::vector<Region> m_regions;
    QPoint m_next;
    int m_height = 0;
};

} // namespace tarvex::paint::atlases
