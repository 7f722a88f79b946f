/*
 * Lets a Monkey loose on the application in three settings: as it is, against a server that spoils
 * its answers, and on a storage with damaged files. Each round builds its own Guest and hands it
 * to playBursts, which alternates random actions with a search for the home screen. The choices
 * come from the fixture's generator, so code that draws from it must do so in a repeatable order.
 */
#include "base/Json.h"
#include "soak/Damage.h"
#include "soak/Monkey.h"
#include "soak/Soak.h"

#include <QDirIterator>

namespace tarvex::test {

namespace {

constexpr int burstLength = 125;

class RandomUse : public Soak {
protected:
    /// \a misbehave sets the server up for a burst. The way home is looked for once it has recovered.
    void playBursts(Guest& guest, int bursts, const QString& figure, const Callback& misbehave = {})
    {
        Monkey monkey(guest, random);
        for (int burst = 0; burst < bursts && !HasFailure(); ++burst) {
            if (misbehave)
                misbehave();
            keepThePackageSmall(guest.server);
            for (int action = 0; action < burstLength; ++action)
                monkey.act();
            count(figure, burstLength);

            // The rules of the burst must go before the way home is looked for, and the small
            // package has to be set up again after them.
            guest.server.clearRules();
            keepThePackageSmall(guest.server);
            ASSERT_TRUE(monkey.findTheWayHome()) << "Stuck on " << guest.screen().toStdString() << ": "
                                                 << guest.texts().join(" | ").left(500).toStdString();
            count("bursts that ended on the home screen");
        }
        // The screens are a set, so each counts once a round, however often it was reached.
        for (const QString& screen : monkey.screensSeen())
            count("rounds that reached " + screen);
        count("staff PINs checked", guest.server.requests("action=getpublicpw").size());
        count("staff orders sent", guest.server.requests("pinhash=").size());
    }

    static void keepThePackageSmall(TestServer& server)
    {
        server.patch("api.php", [](QJsonObject& package) {
            if (package["downloadList"].isArray())
                package["downloadList"] = QJsonArray{"local/images/ct99/1.jpg", "local/data/tarvex.db"};
        });
    }

    std::optional<TestServer::Fault> spoil(const demo::Request& request, demo::Response& response, quint32 seed)
    {
        // By the request alone, because pictures arrive in no fixed order.
        FormFields fields = request.fields;
        fields.remove("ts");
        const QByteArray name = request.path.toUtf8() + fields.encode();
        // The checksum stays below 65536, so each repetition moves the seed on by a whole block: a
        // checksum of 1234 gives seed + 1234 at first and seed + 66770 the second time. A request
        // that is tried again can thus fare differently.
        QRandomGenerator dice(seed + qChecksum(name) + 65536 * m_timesAsked[name]++);

        // Of 20 results, 0 to 3 are faults, 4 to 11 damage a JSON object at a rarity of 5, 10, 20,
        // 40 or 80, and 12 damages any body as a file. The rest pass unchanged.
        const int choice = dice.bounded(20);
        if (choice < 4)
            return static_cast<TestServer::Fault>(choice);
        if (const auto answer = parseJsonObject(response.body); answer && choice < 12)
            response.body = compactJson(damagedJson(*answer, 5 << dice.bounded(5), dice).toObject());
        else if (choice == 12)
            response.body = damagedFile(response.body, dice);
        return std::nullopt;
    }

    QHash<QByteArray, quint32> m_timesAsked;
};

} // namespace

TEST_F(RandomUse, Presses)
{
    play(50, [this](int) {
        Guest guest(anySetup());
        playBursts(guest, 8, "presses, drags and Back keys");
    });
}

TEST_F(RandomUse, HostileServer)
{
    play(50, [this](int) {
        test::Setup setup = anySetup();
        setup.offline = false;
        Guest guest(setup);
        // Counts left from an earlier round would change the seeds of this one.
        m_timesAsked.clear();
        playBursts(guest, 8, "the same against a hostile server", [&] {
            // The seed is drawn once, as the rule is added. Drawing it for each request would let
            // the arrival of requests shift the monkey's own choices.
            guest.server.addRule("/", [&, seed = random.generate()](demo::Response& response) {
                return spoil(guest.server.lastRequest(), response, seed);
            });
        });
    });
}

TEST_F(RandomUse, DamagedFiles)
{
    play(40, [this](int) {
        Guest guest(anySetup());
        const QDir storage(guest.filePath("."));
        QStringList paths;
        for (QDirIterator file(storage.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            paths.append(storage.relativeFilePath(file.next()));
        // Directory order is not fixed, and each path takes draws from the generator.
        paths.sort();
        // Keeps every second data base and every third other file on average, and those are
        // damaged.
        paths.removeIf([this](const QString& path) { return random.bounded(path.endsWith(".db") ? 2 : 3) != 0; });
        for (const QString& path : paths)
            guest.writeFile(path, damagedFile(guest.readFile(path), random));

        // A damaged settings file may name any host, or none. Whichever it is, only this server is on loopback.
        guest.descriptor.brands[0].dataServer = guest.descriptor.brands[1].dataServer = guest.server.host();
        // This has to follow the damage and precede playBursts, which switches the tablet on. A
        // file that no longer parses is left as it is.
        if (auto settings = parseJsonObject(guest.readFile("tq_settings.json"));
            settings && settings->value("appserver") != guest.server.host()) {
            settings->insert("appserver", QJsonArray());
            guest.writeFile("tq_settings.json", compactJson(*settings));
        }
        count("damaged files", paths.size());
        playBursts(guest, 2, "the same on damaged files");
    });
}

} // namespace tarvex::test
