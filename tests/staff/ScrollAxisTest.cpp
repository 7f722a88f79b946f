/*
 * Drives a ScrollAxis by hand, without a window or a clock: grab, drag once per frame, release,
 * then coast tick by tick until it rests. Positions run from 0 at the start down to -400, which is
 * the window's 200 less the content's 600.
 */
#include "controls/scrolling/ScrollAxis.h"

#include <gtest/gtest.h>

namespace tarvex {
namespace {

/// 600 pixels in a window of 200.
ScrollAxis grabbedAxis()
{
    ScrollAxis axis;
    axis.setLengths(600, 200);
    axis.grab();
    return axis;
}

double restAfterRelease(ScrollAxis& axis)
{
    axis.release();
    // The limit on ticks turns an axis that never rests into a failure instead of a hang.
    for (int tick = 0; tick < 2000 && axis.isCoasting(); ++tick)
        axis.coast();
    EXPECT_FALSE(axis.isCoasting());
    return axis.position();
}

double restAfterFling(double speed, int frames)
{
    ScrollAxis axis = grabbedAxis();
    // drag() takes the whole distance since the grab, not the step since the last frame.
    for (int frame = 1; frame <= frames; ++frame)
        axis.drag(frame * speed);
    return restAfterRelease(axis);
}

TEST(ScrollAxis, CoastsByItsSpeedAndAlwaysComesToRestWithinItsRange)
{
    EXPECT_EQ(restAfterFling(0, 3), 0);
    EXPECT_EQ(restAfterFling(-2.5, 10), -25) << "too slow to coast";
    // Three frames drag it to -30, and coasting adds about 176, so it rests near -206.
    EXPECT_NEAR(restAfterFling(-10, 3), -30 - 176, 1);
    EXPECT_EQ(restAfterFling(-60, 3), -400);
    for (int speed = -900; speed <= 900; ++speed) {
        const double rest = restAfterFling(speed / 10.0, 7);
        ASSERT_TRUE(rest >= -400 && rest <= 0) << speed << " rests at " << rest;
    }
}

TEST(ScrollAxis, ResistsBeyondItsStartAndSpringsBack)
{
    ScrollAxis axis = grabbedAxis();
    for (int frame = 0; frame < 30; ++frame)
        axis.drag(90);
    EXPECT_NEAR(axis.position(), 60, 0.01);
    // The thumb's usual length is 200 * 200 / 600, about 66.7, and 60 pixels of overshoot shorten
    // it by 42 to about 24.7.
    EXPECT_NEAR(axis.thumb().length, 200.0 / 3 - 60 * 0.7, 0.01);
    EXPECT_EQ(restAfterRelease(axis), 0);
}

TEST(ScrollAxis, LeavesAShortItemWhereItIs)
{
    ScrollAxis axis;
    axis.setLengths(150, 200);
    axis.grab();
    axis.drag(-80);
    EXPECT_EQ(axis.position(), 0);
    EXPECT_EQ(restAfterRelease(axis), 0);
}

} // namespace
} // namespace tarvex
