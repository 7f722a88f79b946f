#pragma once

#include "base/Clock.h"
#include "display/Clip.h"

namespace tarvex {

/// Moves content up and down over a canvas: with the finger while that is down, then gliding, with a spring at both
/// ends. The content's y is 0 when its top meets the canvas's.
class InteractiveScroller : public QObject {
    Q_OBJECT

public:
    /// The scroller belongs to \a content, and ends with it.
    InteractiveScroller(Clip* canvas, Clip* content);

    /// Makes \a clip touchable and lets a finger on it scroll, as one on the canvas does.
    void takePressesOf(Clip* clip);

    /// Whether the current or last press is a tap rather than a drag.
    bool action() const { return m_action; }

    /// Leaves the content where it is, for good.
    void removeListeners() { closeAndRelease(this); }

signals:
    void pressed();

private:
    struct Press {
        double contentY;
        double firstY;
        double lastY;
    };

    void press(double fingerY);
    void move(double fingerY);
    void tick();
    /// The way back to the nearer end, for content that has been pulled beyond it.
    double overshoot() const;

    Clip* const m_canvas;
    Clip* const m_content;
    std::optional<Press> m_press;
    bool m_action = false;
    /// In pixels a frame.
    double m_velocity = 0;
    Timer m_frames;
};

} // namespace tarvex
