#pragma once

#include <array>

namespace tarvex {

/// The motion of a scrolled item along one direction. Positions count from the item's rest, and are negative towards
/// its end.
class ScrollAxis {
public:
    /// Where the thumb lies along the area.
    struct Thumb {
        double position = 0;
        double length = 0;
    };

    /// An item that fits its area does not move.
    void setLengths(double item, double area);
    bool scrolls() const { return m_end < 0; }
    double position() const { return m_position; }
    Thumb thumb() const;

    /// Ends the coasting, and brings back an item that lies beyond an end.
    void stop();

    void grab();
    /// One display frame of a drag, with the finger \a distance from where it came down.
    void drag(double distance);
    void release();

    bool isCoasting() const { return m_coasting; }
    /// One tick of the momentum.
    void coast();

private:
    /// Above 0 beyond the start, below 0 beyond the end.
    double overshoot() const;

    double m_areaLength = 0;
    double m_end = 0;
    double m_position = 0;
    double m_dragOrigin = 0;
    std::array<double, 2> m_lastMoves{};
    double m_speed = 0;
    /// Of the speed at the release.
    int m_sign = 0;
    bool m_coasting = false;
};

} // namespace tarvex
