#include "painter/scenery/Scenery.h"

#include "painter/scenery/Covers.h"
#include "painter/scenery/Videos.h"

#include <QFile>
#include <QJsonDocument>

namespace tarvex::paint {

namespace {

QString businessName(const QString& account)
{
    QFile file(account + "/account.json");
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll())["businessName"].toString()
                                          : QString();
}

/// The assets whose shape has to be that of the screen.
void addScreenAssets(Jobs& jobs, const QString& folder, QSize screen, const QString& house)
{
    jobs.emplace_back(folder + "tq_vid_intro.mp4",
                      [=](const QString& file) { return writeVideo(file, introFootage(screen * 0.75, house)); });
    jobs.emplace_back(folder + "tq_img_sleeve.jpg", [=] { return sleeve(screen * 1.5, house); });
}

} // namespace

Jobs sceneryJobs(const Sources& sources)
{
    const QString house = businessName(sources.account);
    if (house.isEmpty())
        return {};

    Jobs jobs;
    addScreenAssets(jobs, "central/android/", {1280, 800}, house);
    addScreenAssets(jobs, "central/ios/", {1024, 768}, house);
    return jobs;
}

} // namespace tarvex::paint
