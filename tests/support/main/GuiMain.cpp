#include "support/TestApplication.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // Nobody watches, and drawing is what takes the time: a frame is drawn when a test looks, and otherwise seldom.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "400");
    // A finger's moves would otherwise wait for the next frame.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    const tarvex::test::TestApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
