#pragma once

#include "painter/Canvas.h"
#include "painter/food/Field.h"
#include "painter/food/Material.h"

#include <functional>

namespace tarvex::paint::food {

/// Flat paint on a shape, such as veins or grill marks. It is cut to the shape and lit with it.
using Markings = std::function<void(Canvas&)>;

/// An outline swollen into a solid, which one window at the upper left lights.
class Relief {
public:
    /// `placement` takes the shape's millimetres to the pixels of `picture`; `patch` picks its piece of the noise.
    Relief(const QPainterPath& shape, const Material& material, const QTransform& placement, QPointF patch,
           QImage& picture);

    void paint(const Markings& markings);

private:
    QImage layer(QImage::Format format, const Markings& paint) const;
    void swell();
    void roughen(const QImage& marks);
    void light(const QImage& marks);
    void castShadow(double height, float strength);
    float noise(int x, int y, float size) const;

    const Material& m_material;
    QImage& m_picture;
    double m_scale;
    QRect m_area;    ///< The shape and its shadow, in the picture.
    QRect m_visible; ///< What of the area the picture holds, from the area's corner.
    QTransform m_toArea;
    QTransform m_toNoise;
    QPointF m_patch;
    Field m_cover;
    Field m_inward; ///< 0 on the outline, 1 where the bevel ends.
    Field m_height;
};

} // namespace tarvex::paint::food
