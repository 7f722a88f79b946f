/*
 * Checks what JsonLoader makes of good replies, broken ones, late ones and offline mode: either an
 * answer to the callback or an error event. The fixture collects both in two lists, so that a test
 * can also show that nothing came. Its client sends requests to the Guest's test server, and
 * passTime() moves the time on to just before or after the time-out.
 */
#include "net/JsonLoader.h"

#include "support/Guest.h"

namespace tarvex::test {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Fault = TestServer::Fault;

namespace {

class ServerClient : public testing::Test {
protected:
    ServerClient()
    {
        // The application brings the network; the client under test is another one.
        tablet.start();
        QObject::connect(&client, &JsonLoader::failed, [this](AppEvent error) { errors.append(error); });
    }

    // The answer is tied to the owner, so that closing the owner can be tested apart from the
    // client.
    void ask(const FormFields& request = {{"query", "lang"}})
    {
        client.loadServerData(request, owner, [this](const QJsonObject& answer) { answers.append(answer); });
        finishPendingWork();
    }

    // The order matters: the server belongs to the tablet, and the client, declared after both, is
    // destroyed before them.
    Guest tablet;
    TestServer& server = tablet.server;
    // The function gives the offline answers, and the constant object marks them as coming from
    // there.
    JsonLoader client{[](const FormFields&) { return QJsonObject{{"offline", true}}; }};
    QObject* owner = new QObject(&client);
    QList<QJsonObject> answers;
    QList<AppEvent> errors;
};

} // namespace

TEST_F(ServerClient, OnlyAWholeSuccessfulJsonReplyIsAnAnswer)
{
    for (const Fault fault : {Fault::Status500, Fault::Truncate, Fault::Drop}) {
        server.fail("query=lang", fault);
        ask();
        // Taking the errors out leaves the list empty, so that every round sees no error but its
        // own.
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(AppEvent::JSON_LOAD_ERROR));
        // The fault was set without a count and would still apply in the next round.
        server.clearRules();
    }
    for (const char* body : {"", "OK", R"({"a": )"}) {
        server.reply("query=lang", body, 1);
        ask();
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(AppEvent::JSON_PARSE_ERROR));
    }
    EXPECT_THAT(answers, IsEmpty());

    // Repeats the last request, whose broken reply was given once, so that a real answer comes
    // now.
    client.retry();
    finishPendingWork();
    EXPECT_THAT(answers, SizeIs(1));

    // Holds the characters that form encoding has to escape: a bare + would arrive as a space, &
    // and = would split the field, and %20 must not be decoded twice.
    const FormFields awkward{{"query", "lang"}, {"initial", "a+b &c=%20é"}};
    ask(awkward);
    EXPECT_THAT(server.requests("initial"), ElementsAre(awkward));
}

TEST_F(ServerClient, AReplyIsDroppedAfterTheTimeOutANewRequestOrItsOwnersClosing)
{
    server.fail("query=lang", Fault::Stall);
    ask();
    // Nothing may be reported a millisecond before the time-out, and the error is due exactly at
    // it.
    passTime(Settings::jsonTimeout - 1ms);
    EXPECT_THAT(errors, IsEmpty());
    passTime(1ms);
    EXPECT_THAT(errors, ElementsAre(AppEvent::JSON_LOAD_ERROR));

    // Two ways to make a waiting request obsolete: a newer request, which is answered itself, and
    // the closing of the owner, after which no one is left to answer.
    for (const Callback& interrupt : {Callback([this] {
                                          ask({{"query", "avsettings"}});
                                      }),
                                      Callback([this] { closeAndRelease(owner); })}) {
        ASSERT_TRUE(waitInRealTime([] { return TestServer::stalledTransfers() == 0; }));
        ask();
        interrupt();
        // The stalled reply arrives late and must be dropped. The time that passes then shows that
        // the abandoned request raises no time-out either, so the one error is still that from
        // before the loop.
        server.release();
        passTime(Settings::jsonTimeout);
    }
    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_TRUE(answers[0].contains("enableaudio"));
    EXPECT_THAT(errors, SizeIs(1));
}

TEST_F(ServerClient, OfflineModeAnswersQueriesAtOnceButPostsAStaffActionExactlyOnce)
{
    Settings::offlineMode = true;
    ask();
    EXPECT_THAT(answers, ElementsAre(QJsonObject{{"offline", true}}));

    server.fail("ajaxdata.php", Fault::Drop);
    // Goes to the server in spite of offline mode. The connection drops, and a second request
    // would risk carrying out the action twice, so exactly one is expected.
    client.loadStaffAction({{"action", "remunits"}}, owner, [](const QString&) { ADD_FAILURE(); });
    finishPendingWork();
    EXPECT_THAT(errors, ElementsAre(AppEvent::JSON_LOAD_ERROR));
    EXPECT_THAT(server.requests("ajaxdata.php"), SizeIs(1));
}

TEST_F(ServerClient, ACertificateForAnotherHostIsRefused)
{
    // The same server, by an address that its certificate does not name.
    Settings::serverUrl = Settings::serverAddress(server.host().replace("127.0.0.1", "0.0.0.0"));
    ask();
    EXPECT_THAT(errors, ElementsAre(AppEvent::JSON_LOAD_ERROR));
    // The connection ends at the certificate, before the request itself is sent, so the server has
    // none on its list.
    EXPECT_THAT(server.requests("query=lang"), IsEmpty());
}

} // namespace tarvex::test
