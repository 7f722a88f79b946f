/*
 * Lists the pictures, videos and sounds to produce, each as a path paired with a callback. Nothing
 * is painted while the list is built: the work happens when a callback is called with a file, and
 * its result is that of the save or write. Screen-shaped assets are listed once per platform, and
 * shared ones once per drink category. The callbacks capture by value, because the locals they use
 * are gone by the time they run.
 */
#include "painter/scenery/Scenery.h"

#include "painter/scenery/Cellar.h"
#include "painter/scenery/Covers.h"
#include "painter/scenery/Liquids.h"
#include "painter/scenery/Music.h"
#include "painter/scenery/Panels.h"
#include "painter/scenery/Rooms.h"
#include "painter/scenery/Videos.h"
#include "painter/scenery/Vineyard.h"

#include <QFile>
#include <QJsonDocument>

namespace tarvex::paint::scenery {

namespace {

// Taken off the height of pictures that stand below the bar: 800 leaves 758, and 768 leaves 726.
constexpr int topBarHeight = 42;
/// Backgrounds are cropped to fill the screen, so one size serves every tablet.
constexpr QSize backgroundSize(1280, 800);
// Half the background size each way, so a loop has the same shape as the still it stands in for.
constexpr QSize loopSize(640, 400);

constexpr Mood candlelight{{1, 0.48, 0.14}, {0.75, 0.13, 0.12}};
constexpr Mood amberBar{{1, 0.46, 0.12}, {1, 0.3, 0.06}};
constexpr Mood taproom{{1, 0.52, 0.12}, {0.6, 0.22, 0.05}};
constexpr Mood nightBar{{0.1, 0.55, 0.7}, {0.8, 0.12, 0.35}};
constexpr Mood cityNight{{1, 0.36, 0.14}, {0.05, 0.22, 0.8}};

using Scene = std::function<Film(QSize)>;

/// What is seen and heard behind the pages of one category of drinks.
struct Ambience {
    int category;
    // The order counts: it gives the files their numbers, and filming starts from the front.
    std::vector<Scene> scenes;
    /// How many of the scenes are also filmed.
    int videos;
    // The lowest note of the phrase as a MIDI number, which also seeds its melody.
    int musicalKey;
};

Film softVineyard(QSize size)
{
    Film film = vineyardAtDusk(size, -0.2);
    film.defocus(0.002);
    return film;
}

std::vector<Ambience> ambiences()
{
    // These helpers bind a scene's settings and leave only the size open, so one scene can be
    // painted large for a still and small for a loop.
    const auto bar = [](Mood mood, int seed) { return [=](QSize size) { return backBar(size, mood, seed); }; };
    const auto lights = [](Mood mood, int seed) { return [=](QSize size) { return distantLights(size, mood, seed); }; };
    const auto bubbles = [](Light colour, int seed) {
        return [=](QSize size) { return risingBubbles(size, colour, seed); };
    };
    // Each row holds the category, its scenes, how many of them are filmed, and the key. Liquors,
    // for example, film the bar but not the still house.
    return {
        {1, {cellar, softVineyard}, 2, 50},                            // wines
        {2, {bar(amberBar, 2), stillHouse}, 1, 46},                    // liquors
        {3, {bubbles({1, 0.46, 0.05}, 3), lights(taproom, 5)}, 0, 48}, // beers
        {4, {ripples, bubbles({0.2, 0.58, 0.75}, 8)}, 0, 57},          // waters
        {5, {bar(nightBar, 7), lights(cityNight, 11)}, 0, 51},         // cocktails
        {6, {cafe, crema}, 0, 53},                                     // coffees
    };
}

QString businessName(const QString& account)
{
    // A file that cannot be opened, malformed JSON and a missing or non-text name all end in an
    // empty string, which the caller takes as a reason to stop.
    QFile file(account + "/account.json");
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll())["businessName"].toString()
                                          : QString();
}

Job pictureJob(const QString& path, const std::function<QImage()>& paint)
{
    // Any lower, and the slow gradients in the shadows break into bands of colour.
    constexpr int quality = 97;
    // With no format given, Qt picks one from the suffix of the file name, so the name handed to
    // the callback must keep its extension.
    return {path, [=](const QString& file) { return paint().save(file, nullptr, quality); }};
}

/// The assets whose shape has to be that of the screen.
void addScreenAssets(Jobs& jobs, const QString& folder, QSize screen, const QString& house)
{
    // Three quarters of the screen each way: 1280 by 800 becomes 960 by 600.
    jobs.emplace_back(folder + "tq_vid_intro.mp4",
                      [=](const QString& file) { return writeVideo(file, introFootage(screen * 0.75, house)); });
    jobs.push_back(pictureJob(folder + "tq_img_sleeve.jpg", [=] { return sleeve(screen * 1.5, house); }));
    jobs.push_back(pictureJob(folder + "tq_img_bkg_initial_eatdrink.jpg",
                              [=] { return eatOrDrink(screen - QSize(0, topBarHeight), house, candlelight); }));
    jobs.push_back(pictureJob(folder + "tq_img_bkg_list.jpg", [=] { return darkPanel(screen); }));
    jobs.push_back(pictureJob(folder + "tq_img_bkg_sidelist.jpg", [=] {
        return paperPanel({356, screen.height() - topBarHeight});
    }));
    // The upper strip is ruled along its bottom and the lower one along its top, so both lines
    // face the dishes between them.
    const QSize band(screen.width(), 100);
    jobs.push_back(
        pictureJob(folder + "tq_img_bkg_menu_list_top.jpg", [=] { return slateBand(band, Qt::BottomEdge); }));
    jobs.push_back(
        pictureJob(folder + "tq_img_bkg_menu_list_bottom.jpg", [=] { return slateBand(band, Qt::TopEdge); }));
}

Job soundJob(const QString& path, int key)
{
    return {path, [=](const QString& file) { return writeSound(file, quietPhrase(key, key)); }};
}

void addAmbience(Jobs& jobs, const QString& folder, const Ambience& ambience)
{
    // Fills in the category, then the number padded to two digits: category 1 and number 2 give
    // "tq_img_bkg_ct1_02.jpg".
    const auto path = [&](const char* pattern, int number) {
        return folder + QString(pattern).arg(ambience.category).arg(number, 2, 10, QChar('0'));
    };
    int number = 0;
    for (const Scene& scene : ambience.scenes) {
        // The increment comes before use, so numbering starts at 01, and the video below takes the
        // same number as its picture.
        jobs.push_back(
            pictureJob(path("tq_img_bkg_ct%1_%2.jpg", ++number), [=] { return scene(backgroundSize).develop(); }));
        if (number <= ambience.videos) {
            // The scene is painted a quarter larger than the frame, 800 by 500 for 640 by 400,
            // which leaves a margin for the drift. The callback holds its own copy of the scene,
            // as the table it came from is temporary.
            jobs.emplace_back(path("tq_vid_bkg_ct%1_%2.mp4", number), [=](const QString& file) {
                return writeVideo(file, driftingFootage(scene(loopSize * 1.25).develop(), loopSize));
            });
        }
    }
    jobs.push_back(soundJob(path("tq_aud_bkg_ct%1_%2.mp3", 1), ambience.musicalKey));
}

} // namespace

Jobs assetJobs(const Sources& sources)
{
    const QString house = businessName(sources.account);
    // Without a name there are no jobs at all, not even for assets that do not show it.
    if (house.isEmpty())
        return {};

    Jobs jobs;
    addScreenAssets(jobs, "central/android/", {1280, 800}, house);
    addScreenAssets(jobs, "central/ios/", {1024, 768}, house);

    const QString common = "central/common/";
    for (const Ambience& ambience : ambiences())
        addAmbience(jobs, common, ambience);
    jobs.push_back(pictureJob(common + "tq_img_bkg_initial.jpg",
                              [] { return quietRoom(backgroundSize * 1.5, candlelight).develop(); }));
    jobs.push_back(soundJob(common + "tq_aud_type_01.mp3", 55));
    return jobs;
}

} // namespace tarvex::paint::scenery
