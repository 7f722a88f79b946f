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
constexpr QPoint homeScreen{600, 400};
constexpr QPoint offlineModeButton{654, 564};
constexpr QPoint deleteDataButton{802, 573};
constexpr QPoint boxYes{778, 482};

void click(QPoint point)
{
    QProcess::execute("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

/// Whether process \a pid has a file open whose path passes \a test.
bool holdsOpen(pid_t pid, const std::function<bool(const std::filesystem::path&)>& test)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        if (test(std::filesystem::read_symlink(entry, error)))
            return true;
    }
    return false;
}

/// Kills a process a while after a moment has come. It watches on a thread of its own, so that the moment is not missed
/// while the test's thread serves the requests; on a busy machine it may be missed all the same.
class Killer {
public:
    /// \a moment runs on the killer's thread, and so does \a lastLook, right before the kill.
    Killer(pid_t pid, std::function<bool()> moment, std::chrono::microseconds delay,
           std::function<void()> lastLook = {})
        : m_thread([this, pid, moment = std::move(moment), delay, lastLook = std::move(lastLook)] {
            while (!moment()) {
                if (m_stopped)
                    return;
                std::this_thread::sleep_for(50us);
            }
            std::this_thread::sleep_for(delay);
            if (lastLook)
                lastLook();
            ::kill(pid, SIGKILL);
            m_killed = true;
        })
    {}
    ~Killer() { stop(); }
    Q_DISABLE_COPY_MOVE(Killer)

    bool hasKilled() const { return m_killed; }

    /// Stops watching, and waits for a kill that has begun. Whether it has killed.
    bool stop()
    {
        m_stopped = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_killed;
    }

private:
    std::atomic<bool> m_stopped = false;
    std::atomic<bool> m_killed = false;
    std::thread m_thread;
};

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
        m_pid = pid_t(m_process.processId());
    }

    /// Presses \a point, when there is one, until the server has had \a times such requests.
    void awaitRequests(const QString& match, int times = 1, std::optional<QPoint> point = {}) const
    {
        const auto arrived = [&] { return m_server.requests(match).size() >= times; };
        for (const QDeadlineTimer deadline(90s); !waitInRealTime(arrived, 400ms);) {
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                throw std::runtime_error("The application never asked for " + match.toStdString());
            if (point)
                click(*point);
        }
    }

    /// Waits until the process has \a file open.
    void awaitOpen(const std::filesystem::path& file) const
    {
        if (!waitInRealTime([&] { return holds(file) || m_process.state() == QProcess::NotRunning; }, 90s)
            || m_process.state() == QProcess::NotRunning)
            throw std::runtime_error("The application never opened " + file.string());
    }

    /// Presses \a point for \a span.
    void hold(QPoint point, Duration span) const
    {
        QProcess::execute("xdotool",
                          {"mousemove", QString::number(point.x()), QString::number(point.y()), "mousedown", "1",
                           "sleep", QString::number(std::chrono::duration<double>(span).count()), "mouseup", "1"});
    }

    /// Safe on any thread.
    bool holds(const std::filesystem::path& file) const
    {
        return holdsOpen(m_pid, [&](const auto& target) { return target == file; });
    }

    /// Kills the process \a delay after \a moment has come, which is asked on another thread.
    void killAfter(const std::function<bool()>& moment, std::chrono::microseconds delay)
    {
        Killer killer(m_pid, moment, delay);
        waitInRealTime([&] { return killer.hasKilled() || m_process.state() == QProcess::NotRunning; }, 60s);
        const bool killed = killer.stop();
        if (!killed)
            expectRunning();
        m_process.kill();
        m_process.waitForFinished();
        if (!killed)
            throw std::runtime_error("The moment of the kill never came");
        if (m_process.exitStatus() == QProcess::NormalExit)
            throw std::runtime_error("The application ended by itself, with code "
                                     + std::to_string(m_process.exitCode()));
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
        const std::filesystem::path saved = QFile::encodeName(file).toStdString();
        const auto saving = [&] {
            return holdsOpen(m_pid, [&](const std::filesystem::path& target) {
                const std::string name = target.filename().string();
                return target.parent_path() == saved.parent_path()
                       && (name.starts_with(saved.filename().string() + '.') || name.ends_with(" (deleted)"));
            });
        };
        const auto identity = [&saved] {
            struct stat status {};
            return ::stat(saved.c_str(), &status) == 0 ? status.st_ino : 0;
        };

        // When the save is missed, the file has been replaced.
        const auto before = identity();
        std::atomic<std::optional<Moment>> moment;
        Killer killer(m_pid, saving, delay, [&] { moment = saving() ? Moment::Inside : Moment::After; });
        const bool replaced = waitInRealTime(
            [&] { return moment.load() || m_process.state() == QProcess::NotRunning || identity() != before; }, 100s);
        killer.stop();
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
    pid_t m_pid;
};

bool never()
{
    return false;
}

/// Every file of the sample's \a folder that is in the storage's \a stored is there whole. Gives how many are missing.
int expectWholeCopies(const Guest& guest, const QString& folder, const QString& stored)
{
    const QDir source(sampleAccount() + u'/' + folder);
    int missing = 0;
    for (QDirIterator file(source.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QFileInfo copy(guest.filePath(stored + u'/' + source.relativeFilePath(file.next())));
        missing += !copy.exists();
        EXPECT_TRUE(!copy.exists() || copy.size() == file.fileInfo().size()) << copy.filePath().toStdString();
    }
    return missing;
}

/// Whether the settings claim an offline copy. One that they claim is there whole, and a deletion keeps the content
/// texts and the base language in any case.
bool expectTheClaimedCopyWhole(const Guest& guest)
{
    const QJsonObject settings = parseJsonObject(guest.readFile("tq_settings.json")).value();
    EXPECT_EQ(settings["offlinebaselanguage"], 1);
    EXPECT_TRUE(guest.hasFile("tq_locstrings.json"));
    const bool claimed = settings["offlinedata"] == true;
    if (claimed) {
        EXPECT_EQ(expectWholeCopies(guest, "local", "local") + expectWholeCopies(guest, "www", "www"), 0);
    }
    return claimed;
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

    void duringADeletion()
    {
        Guest guest({.variant = "desktop", .offline = true});
        const std::filesystem::path dataBase = QFile::encodeName(guest.filePath("local/data/tarvex.db")).toStdString();

        // Nothing tells from outside when a screen has come, so each press leaves it time enough.
        Victim victim(guest);
        victim.awaitOpen(dataBase);
        waitInRealTime(never, 3s);
        victim.hold(homeScreen, Settings::homeLongPressTime + 500ms);
        for (const QPoint point : {offlineModeButton, deleteDataButton, boxYes}) {
            waitInRealTime(never, 3s);
            click(point);
        }
        // The deletion begins once the overlay is up, by closing the data base. Saving the settings takes milliseconds
        // from there, and removing the files a tenth of a second or two: half the kills fall around the save.
        const int latest = random.bounded(2) == 0 ? 4000 : 300000;
        victim.killAfter([&] { return !victim.holds(dataBase); }, std::chrono::microseconds(random.bounded(latest)));
        count("kills during a deletion");

        const bool claimed = expectTheClaimedCopyWhole(guest);
        if (claimed)
            count("deletions killed before the settings let go of the copy");
        else if (guest.hasFile("local") || guest.hasFile("www"))
            count("deletions killed while the files went");
        else
            count("deletions killed after the files had gone");

        // The start removes what the settings do not claim before it reaches the home screen.
        Victim after(guest);
        if (claimed)
            after.awaitOpen(dataBase);
        else
            after.awaitRequests("query=avsettings");
        after.killWhen(never, 0ms);
        EXPECT_EQ(expectTheClaimedCopyWhole(guest), claimed);
        EXPECT_TRUE(claimed || !(guest.hasFile("local") || guest.hasFile("www")));
        EXPECT_EQ(guest.start().screen(), Screens::Home);
        EXPECT_EQ(Settings::offlineMode, claimed);
    }
};

} // namespace

TEST_F(Kills, Kills)
{
    play(68, [this](int round) {
        if (round % 4 == 0)
            duringTheAssetDownload();
        else if (round % 4 == 1)
            duringASettingsWrite();
        else if (round % 4 == 2)
            duringAnOfflineUpdate();
        else
            duringADeletion();
    });
}

} // namespace tarvex::test
