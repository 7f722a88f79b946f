#include "painter/food/Menu.h"

#include "painter/food/Features.h"
#include "painter/food/Tables.h"

#include <future>

namespace tarvex::paint::food {

namespace {

constexpr QSize dishSize(1280, 800);
/// Twice a menu type's tile, whose shape a dish's tile shares.
constexpr QSize thumbnailSize(564, 400);

QImage thumbnailOf(const QImage& picture)
{
    const QImage small = picture.scaled(thumbnailSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return small.copy({{(small.width() - thumbnailSize.width()) / 2, 0}, thumbnailSize});
}

} // namespace

Jobs menuJobs(const Sources& /*sources*/)
{
    Jobs jobs = featureIconJobs();
    Jobs thumbnails;
    for (int dish = 1; dish <= dishCount; ++dish) {
        // Painted once, by whichever of its two jobs asks first.
        const auto picture = std::async(std::launch::deferred, dishPicture, dish, dishSize).share();
        jobs.emplace_back(QString("local/images/ct99/%1.jpg").arg(dish), [picture] { return picture.get(); });
        thumbnails.emplace_back(QString("local/images/ct99/tn/%1.jpg").arg(dish),
                                [picture] { return thumbnailOf(picture.get()); });
    }

    const QString web = "www/public/img/";
    jobs.emplace_back(web + "menuthemes/android/tq-public_menu_bkg_01.jpg", [] { return menuPage({1280, 800}); });
    jobs.emplace_back(web + "menuthemes/ios/tq-public_menu_bkg_01.jpg", [] { return menuPage({1024, 768}); });
    jobs.emplace_back(web + "tq-public_menutype_generic.png", [] { return emptyPlace(thumbnailSize); });
    // Last, so that they do not hold a thread while their pictures are being painted.
    jobs.insert(jobs.end(), thumbnails.begin(), thumbnails.end());
    return jobs;
}

} // namespace tarvex::paint::food
