/*
 * Runs a slide show of three pictures against a test server and checks its timing, transforms and
 * requests. The fixture starts the guest, builds the show and lets the first picture load, so each
 * test begins with one request made and one picture in place.
 */
#include "controls/SlideShow.h"

#include "support/Guest.h"

#include <gtest/gtest.h>

namespace tarvex::test {

namespace {

constexpr auto pan = Settings::imageMoveAnimationTime;
constexpr auto fade = Settings::imageCrossfadeAnimationTime;

/// A show of three of the sample's dishes, which are 1280 wide, with its first picture in place.
class SlideShowTest : public testing::Test {
protected:
    SlideShowTest()
    {
        guest.start();
        show = new SlideShow("local/images/ct99", {"1.jpg", "2.jpg", "3.jpg"}, {0, 42, 994, 758},
                             guest.main().stage.gpuLayer());
        // Hours of frames are not worth drawing.
        show->setVisible(false);
        finishPendingWork();
    }

    QList<Picture*> pictures() const { return show->findChildren<Picture*>(); }
    qsizetype requests() const { return guest.server.requests("/ct99/").size(); }

    Guest guest;
    SlideShow* show;
};

TEST_F(SlideShowTest, PansEachPictureFadesTheNextInAndPassesOverOneThatFails)
{
    guest.server.fail("/2.jpg", TestServer::Fault::Status500);
    Picture* first = pictures().constFirst();
    guest.wait(1s);
    EXPECT_EQ(first->scale(), 1.3) << "it waits for its owner";

    show->animateSlideShowImage();
    guest.wait(pan + fade / 2);
    EXPECT_EQ(first->scale(), 1.05);
    // A picture 1280 wide in a frame of 994 ends centred, at x = -143.
    EXPECT_EQ(first->x(), (994 - 1280) / 2);
    // These are 1.jpg, the failing 2.jpg and 3.jpg in its place.
    EXPECT_EQ(requests(), 3);
    ASSERT_EQ(pictures().size(), 2);
    EXPECT_NEAR(pictures().last()->opacity(), 0.5, 0.02);
    EXPECT_LT(pictures().last()->scale(), 1.3);

    guest.wait(fade);
    EXPECT_EQ(pictures().size(), 1);
    guest.wait(pan - fade);
    // Now 2 * pan + fade / 2 after the start, the show has come round to the first picture again.
    EXPECT_EQ(guest.server.requests("/1.jpg").size(), 2);
}

TEST_F(SlideShowTest, RestsAfterARoundOfFailuresAndKeepsItsPicture)
{
    guest.server.fail("/ct99/", TestServer::Fault::Status500);
    show->animateSlideShowImage();
    guest.wait(2 * pan - 1s);
    // One load at the start and one failed try for each of the three; the next round comes only
    // after about 2 * pan.
    EXPECT_EQ(requests(), 1 + 3);
    guest.wait(2s);
    EXPECT_EQ(requests(), 1 + 3 + 3);
    EXPECT_EQ(pictures().size(), 1);

    guest.server.clearRules();
    guest.wait(pan);
    EXPECT_EQ(pictures().size(), 2);
}

} // namespace

} // namespace tarvex::test
