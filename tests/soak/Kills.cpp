#include "base/Json.h"
#include "soak/Soak.h"
#include "support/ServerProcess.h"

#include <QDeadlineTimer>
#include <QDirIterator>

#include <atomic>
#include <filesystem>
#include <thread>

#include <signal.h>
#include <sys/stat.h>

namespace tarvex::test {

namespace {

constexpr QPoint splashContinue{504, 564};
constexpr QPoint boxContinue{764, 480};

/// The real executable, on a tablet's storage and against its server.
class Victim {
public:
    explicit Victim(const Guest& guest)
        : m_server(guest.server)
    {
        QFile descriptor(m_directory.filePath("descriptor.json"));
        descriptor.open(QIODevice::WriteOnly);
        descriptor.write(compactJson({{"identifier", "com.tarvex.desktop"},
                                      {"version", guest.descriptor.version},
                                      {"centralServer", guest.server.host()},
                                      {"trustedCertificate", TestServer::certificatePath()}}));
        descriptor.close();
        // Its sanitizers report there.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(executable("tarvex"),
                        {"--descriptor", descriptor.fileName(), "--storage", guest.filePath(".")});
    }

    /// Presses \a point, when there is one, until the server has had \a times such requests.
    void awaitRequests(const QString& match, int times = 1, std::optional<QPoint> point = {}) const
    {
        const auto arrived = [&] { return m_server.requests(match).size() >= times; };
        for (const QDeadlineTimer deadline(90s); !waitInRealTime(arrived, 400ms);) {
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                throw std::runtime_error("The application never asked for " + match.toStdString());
            if (point)
                QProcess::execute(
                    "xdotool", {"mousemove", QString::number(point->x()), QString::number(point->y()), "click", "1"});
        }
    }

    void killWhen(const std::function<bool()>& moment, Duration atTheLatest)
    {
        waitInRealTime(moment, atTheLatest);
        expectRunning();
        m_process.kill();
        m_process.waitForFinished();
    }

    /// Where a kill during a save fell. A save missed was over before it was seen.
    enum class Moment { Inside, After, Missed };

    /// Kills the process \a delay after it has begun to save \a file. A save keeps its file without the final name
    /// until it is complete, so the kill may fall after it when it is short.
    Moment killWhileSaving(const QString& file, std::chrono::microseconds delay)
    {
        const std::filesystem::path descriptors = "/proc/" + std::to_string(m_process.processId()) + "/fd";
        const std::filesystem::path saved = QFile::encodeName(file).toStdString();
        const auto saving = [&] {
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(descriptors, error)) {
                const std::filesystem::path target = std::filesystem::read_symlink(entry, error);
                const std::string name = target.filename().string();
                if (target.parent_path() == saved.parent_path()
                    && (name.starts_with(saved.filename().string() + '.') || name.ends_with(" (deleted)")))
                    return true;
            }
            return false;
        };
        const auto identity = [&saved] {
            struct stat status {};
            return ::stat(saved.c_str(), &status) == 0 ? status.st_ino : 0;
        };

        // Apart, so that the moment is not missed while this thread serves the requests. It may still be missed on a
        // busy machine, and then the file has been replaced.
        std::atomic<std::optional<Moment>> moment;
        std::atomic<bool> stopped = false;
        std::thread killer([&, pid = pid_t(m_process.processId())] {
            while (!saving()) {
                if (stopped)
                    return;
                std::this_thread::sleep_for(50us);
            }
            std::this_thread::sleep_for(delay);
            const bool inside = saving();
            ::kill(pid, SIGKILL);
            moment = inside ? Moment::Inside : Moment::After;
        });
        const auto before = identity();
        const bool replaced = waitInRealTime(
            [&] { return moment.load() || m_process.state() == QProcess::NotRunning || identity() != before; }, 100s);
        stopped = true;
        killer.join();
        if (!moment.load())
            expectRunning();
        m_process.kill();
        m_process.waitForFinished();
        if (!replaced)
            throw std::runtime_error("The application never saved " + file.toStdString());
        return moment.load().value_or(Moment::Missed);
    }

private:
    void expectRunning() const
    {
        if (m_process.state() == QProcess::NotRunning)
            throw std::runtime_error("The application ended by itself, with code "
                                     + std::to_string(m_process.exitCode()));
    }

    const TestServer& m_server;
    QTemporaryDir m_directory;
    QProcess m_process;
};

bool never()
{
    return false;
}

/// Every file of the sample's \a folder that is in the storage's \a stored is there whole.
void expectWholeCopies(const Guest& guest, const QString& folder, const QString& stored)
{
    const QDir source(sampleAccount() + u'/' + folder);
    for (QDirIterator file(source.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QFileInfo copy(guest.filePath(stored + u'/' + source.relativeFilePath(file.next())));
        EXPECT_TRUE(!copy.exists() || copy.size() == file.fileInfo().size()) << copy.filePath().toStdString();
    }
}

class Kills : public Soak {
protected:
    void duringTheAssetDownload()
    {
        Guest guest({.variant = "desktop", .assets = test::Setup::Assets::None});
        Victim victim(guest);
        victim.awaitRequests("/central/", random.bounded(1, 40), splashContinue);
        victim.killWhen(never, Duration(random.bounded(8)));
        count("kills during an asset download");

        expectWholeCopies(guest, "central/common", ".");
        expectWholeCopies(guest, "central/android", ".");
        EXPECT_EQ(guest.start().press("Continue").screen(), Screens::Home);
    }

    void duringASettingsWrite()
    {
        Guest guest({.variant = "desktop"});
        guest.server.reply("avsettings", R"({"themenum": 1})");
        // A longer file takes longer to save, and gives the kill more room: the application keeps what it does not
        // know. The kill during a short save falls inside it or just after it.
        const int megabytes = random.bounded(4);
        if (megabytes > 0) {
            QJsonObject settings = parseJsonObject(guest.readFile("tq_settings.json")).value();
            settings.insert("padding", QString(megabytes << 20, u'x'));
            guest.writeFile("tq_settings.json", compactJson(settings));
        }
        Victim victim(guest);
        const auto moment =
            victim.killWhileSaving(guest.filePath("tq_settings.json"),
                                   std::chrono::microseconds(random.bounded(megabytes == 0 ? 3000 : 8000 * megabytes)));
        const char* const moments[] = {"kills inside a settings write", "kills just after a settings write",
                                       "kills after a settings write that was missed"};
        count(moments[static_cast<int>(moment)]);

        const QJsonObject settings = parseJsonObject(guest.readFile("tq_settings.json")).value();
        EXPECT_EQ(settings["appserver"], guest.server.host());
        count(settings["themenum"] == 1 ? "settings files found new" : "settings files found old");
        EXPECT_EQ(guest.start().screen(), Screens::Home);
        EXPECT_TRUE(Settings::isClassicTheme());
    }

    void duringAnOfflineUpdate()
    {
        Guest guest({.variant = "desktop", .offline = true});
        const QByteArray upToDate = guest.readFile("tq_default.json");
        const QString obsolete = "local/images/ct99/30.jpg";
        QJsonArray downloads;
        for (int dish = 1; dish <= 12; ++dish)
            downloads.append(QString("local/images/ct99/%1.jpg").arg(dish));
        downloads.insert(random.bounded(13), "local/data/tarvex.db");
        guest.server.patch("api.php", [&](QJsonObject& package) {
            package["downloadList"] = downloads;
            package["deleteList"] = QJsonArray{obsolete};
        });
        guest.server.sql("UPDATE idioma SET idioma = 'Updated' WHERE ID = 1");

        // An older version leads straight into the update.
        guest.writeFile("tq_default.json", R"({"downversion":"0.9"})");
        guest.server.reply("assets.php", "{}");
        Victim victim(guest);
        victim.awaitRequests("api.php", 1, splashContinue);
        const int files = std::min(random.bounded(1, 18), 13);
        victim.awaitRequests("/local/", files, boxContinue);
        victim.killWhen(never, Duration(random.bounded(files == 13 ? 700 : 8)));
        count(files == 13 ? "kills while an offline update installs" : "kills while an offline update downloads");

        guest.writeFile("tq_default.json", upToDate);
        expectWholeCopies(guest, "local/images", "local/images");
        EXPECT_EQ(guest.start().screen(), Screens::Home);
        EXPECT_TRUE(guest.main().answerOffline({{"query", "type"}, {"lang", 1}}));
        guest.openOptions().press("Offline mode").press("Update data").press("Continue").press("OK");
        EXPECT_EQ(guest.main().answerOffline({{"query", "lang"}})->value("languages")[0]["name"], "Updated");
        EXPECT_FALSE(guest.hasFile(obsolete));
    }
};

} // namespace

TEST_F(Kills, Kills)
{
    play(51, [this](int round) {
        if (round % 3 == 0)
            duringTheAssetDownload();
        else if (round % 3 == 1)
            duringASettingsWrite();
        else
            duringAnOfflineUpdate();
    });
}

} // namespace tarvex::test
