// Opens and leaves drinks' pages with their video and sound, as an evening's guests would, and watches the memory.

#include "shell/Debug.h"
#include "support/DetailWalks.h"
#include "support/Figures.h"

using namespace tarvex;

namespace {

constexpr int warmUpPages = 20;
constexpr int pages = 200;

/// Ends with everything of the last page released.
void visitPages(test::Guest& guest, int count)
{
    for (int page = 0; page < count; ++page) {
        // The sample has two videos for its wines.
        guest.main().numSelection = page % 2;
        test::openDrink(guest, 1 + page % 3);
        const VideoPlayback* video = guest.main().media.videoPlayback();
        if (!video || !video->started())
            qFatal("A page has no video");
    }
    guest.back().wait(Settings::soundFadeDelay);
}

} // namespace

int main(int argc, char** argv)
{
    const test::TestApplication application(argc, argv);
    test::Guest guest({.assets = test::Setup::Assets::All});
    guest.startInCategory(Settings::ctWine_Num);

    visitPages(guest, warmUpPages);
    const double early = Debug::residentMegabytes();
    visitPages(guest, pages - warmUpPages);
    const double late = Debug::residentMegabytes();

    bench::Figures figures;
    figures.note("resident memory after 20 detail pages", early, "MB");
    figures.note("resident memory after 200 detail pages", late, "MB");
    figures.atMost("memory after 200 detail pages against 20", late / early, 1.05, "x");
    return figures.exitCode();
}
