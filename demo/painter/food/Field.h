#pragma once

#include <QImage>

#include <vector>

namespace tarvex::paint::food {

/// One number for each pixel of a rectangle: how much of it a shape covers, or how high the shape stands there.
class Field {
public:
    explicit Field(QSize size);
    /// From 0 to 1, out of an Alpha8 image.
    static Field coverage(const QImage& mask);

    float& operator()(int x, int y) { return m_values[y * m_width + x]; }
    float operator()(int x, int y) const { return m_values[y * m_width + x]; }
    std::vector<float>& values() { return m_values; }

    /// Takes this for a coverage, and gives each pixel's distance from the nearest uncovered one.
    Field distanceInside() const;
    Field blurred(double radius) const;

private:
    int m_width;
    int m_height;
    std::vector<float> m_values;
};

/// Cloudy noise, mostly between -1 and 1, whose largest features are one unit across.
float cloud(float x, float y);

} // namespace tarvex::paint::food
