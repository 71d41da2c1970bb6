/*
 * Checks the tournament client from its signature down to the bytes it sends. The WSSE functions
 * are compared with fixed texts, and the calls run against a local service that checks the
 * credentials. The fixture collects answers and failures in two lists, and Await runs the engine
 * until either of them grows, so a test makes one call at a time and awaits it before the next.
 * The last test listens on a plain socket instead, because it needs the headers in the order in
 * which they were sent.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <regex>

#include "online/tournament/TournamentServices.h"
#include "online/tournament/WSSE.h"
#include "platform/core/Hash.h"
#include "platform/core/Strings.h"
#include "platform/storage/Settings.h"
#include "services/TournamentStandIn.h"
#include "support/WebTest.h"

namespace korvane {
namespace {

using services::StandIns;
using services::TournamentStandIn;

constexpr long long kMarch5th2017 = 1488704822;  // 09:07:02 UTC
// 14:03:59 as seconds since midnight, 50639 in all.
constexpr long long kAfternoon = 14 * 3600 + 3 * 60 + 59;

TEST(WSSE, TimesAreWrittenAsTheServerReadsThem) {
    EXPECT_EQ(WSSE::CreatedAt(kMarch5th2017), "2017-03-05T09:07:02Z");
    EXPECT_EQ(WSSE::NonceAt(kAfternoon), "MTT3YEG3HYfuZACsANRb");
    // Adding 400 whole days leaves the time of day as it was, and the nonce is made from nothing
    // else.
    EXPECT_EQ(WSSE::NonceAt(kAfternoon + 86400 * 400), WSSE::NonceAt(kAfternoon));  // any day, same time
    // The text is the time of day, a Z and six digits. These 15 characters become exactly 20 in
    // Base64, with no padding, which is the length that the header test looks for.
    EXPECT_EQ(FromBase64(WSSE::NonceAt(0)), "00:00:00Z000001");
    EXPECT_NE(WSSE::NonceAt(kAfternoon + 1), WSSE::NonceAt(kAfternoon));
}

TEST(WSSE, DigestMatchesTheServersBytes) {
    // Worked out apart from the game: SHA-1 of the padded block of nonce and created text, both again, the password.
    const struct {
        const char* password;
        const char* digest;
    } cases[] = {{"s3cretPassw0", "2tvukjzaha8otfw4jr5reb+9eag="}, {"", "w2gbqyuc0hdazkuk1ad27ei9hpo="}};
    for (const auto& c : cases) {
        // The client and the service each work out the digest, and both are held against the same
        // fixed text. If they were only compared with each other, a mistake made in both would
        // pass.
        const std::string digest = WSSE::BuildPassDigest("MTT3YEG3HYfuZACsANRb", "2017-03-05T09:07:02Z", c.password);
        EXPECT_EQ(digest, c.digest);
        EXPECT_EQ(services::ServiceDigest("MTT3YEG3HYfuZACsANRb", "2017-03-05T09:07:02Z", c.password), c.digest);
    }
    // Each line below changes one of the three inputs, so none of them can be left out of the
    // digest unnoticed. The last one changes only the case of a letter, which has to count in the
    // password although the digest itself is written in lower case.
    const std::string base = WSSE::BuildPassDigest(WSSE::NonceAt(1), WSSE::CreatedAt(1), "pw");
    EXPECT_NE(WSSE::BuildPassDigest(WSSE::NonceAt(2), WSSE::CreatedAt(1), "pw"), base);
    EXPECT_NE(WSSE::BuildPassDigest(WSSE::NonceAt(1), WSSE::CreatedAt(2), "pw"), base);
    EXPECT_NE(WSSE::BuildPassDigest(WSSE::NonceAt(1), WSSE::CreatedAt(1), "pW"), base);
}

/// The client against the stand-in, which refuses whatever the real service would.
class TournamentClient : public EngineTest {
protected:
    TournamentClient() {
        for (const auto& [key, value] : standIns.Settings()) Settings::Set(key, value);
        // All five kinds of answer go into one list, and all failures into another. An index
        // therefore tells which call it belongs to only while the calls are awaited one by one.
        for (TournamentServices::Event* event :
             {&TournamentServices::getTournamentsComplete, &TournamentServices::getScoresComplete,
              &TournamentServices::pushScoresComplete, &TournamentServices::registerUserComplete,
              &TournamentServices::updateUserComplete}) {
            event->Connect(listener, [this](const std::string& answer) { answers.push_back(answer); });
        }
        for (TournamentServices::Event* event :
             {&TournamentServices::getTournamentsFailed, &TournamentServices::getScoresFailed,
              &TournamentServices::pushScoresFailed, &TournamentServices::registerUserFailed,
              &TournamentServices::updateUserFailed}) {
            event->Connect(listener, [this](const std::string& error) { errors.push_back(error); });
        }
    }

    /// Runs until one more event has come.
    void Await() {
        // Counted when the wait begins, so an event that came earlier does not end it. Await has
        // to follow its call directly. ASSERT_TRUE leaves only this helper when the time runs out,
        // and the test itself goes on.
        const size_t before = answers.size() + errors.size();
        ASSERT_TRUE(RunWebUntil(engine, [&] { return answers.size() + errors.size() > before; }));
    }

    StandIns standIns{"127.0.0.41", {"tournament"}};
    TournamentStandIn& service = *standIns.Find<TournamentStandIn>();
    Referable listener;
    std::vector<std::string> answers, errors;
};

TEST_F(TournamentClient, JoinsPushesAndReadsTheRankingThroughTheService) {
    TournamentServices& client = TournamentServices::Instance();
    // The ampersand, equals sign, quotes, stars and Persian letters would break the query if they
    // were not encoded. The service has to end up with exactly this name.
    const std::string name = "Ali & \"Sara\" = *کریم*";
    client.GetTournaments();
    Await();
    client.ResgisterUser("", "ali1", name, "13");
    Await();
    // Totals of zero are sent too, and every field has to appear in the query. This is the third
    // call, so its request is found at index 2 below.
    client.PushScores("", "ali1", name, "13", "0", "0", "0", "0", "0", "0", "0");
    Await();
    client.PushScores("", "ali1", name, "13", "500", "200", "900", "700", "60", "3723", "44");
    Await();
    client.GetScores("ali1", "13", 10, "ttlKills");
    Await();
    client.UpdateUser("ali1", "13", "+44 20 7946 0958", "a@b.co");
    Await();
    ASSERT_THAT(errors, testing::IsEmpty());
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_THAT(answers[0], testing::HasSubstr(R"("citeria":"10,3,20")"));
    EXPECT_THAT(answers[4], testing::HasSubstr(R"("rank":1,"total_kills":500)"));

    const TournamentStandIn::Tournament seen = service.Current();
    // The newest entrant is the player registered above. The second push has raised the totals
    // from zero to the values expected here.
    const auto& entrant = seen.entrants.back();
    EXPECT_EQ(entrant.userName, name);
    EXPECT_EQ(entrant.kills, 500);
    EXPECT_EQ(entrant.seconds, 3723);
    EXPECT_EQ(entrant.mobile, "+44 20 7946 0958");

    const auto requests = standIns.Requests();
    ASSERT_EQ(requests.size(), 6u);
    const httplib::Request& zeros = requests[2].request;
    // Fixes the names and the order of the parameters. Only the uuid, 32 hexadecimal digits, and
    // the encoded name at the end are left open.
    EXPECT_THAT(zeros.target,
                testing::MatchesRegex("/krvnws/ws/pushStats\\?uuid=[0-9a-f]{32}&emailId=&tournamentId=13&ttlKills=0&"
                                      "ttlHeadShots=0&ttlShotsFired=0&ttlHitEnemy=0&longestShortDist=0&ttlTimePlayed=0&"
                                      "levelNo=0&userId=ali1&username=.*"));
    EXPECT_EQ(requests[0].request.target, "/krvnws/ws/getEndlessModeTournaments");
    EXPECT_THAT(requests[4].request.target,
                testing::EndsWith("&tournamentId=13&userId=ali1&fetchSize=10&sortBy=ttlKills"));
    EXPECT_EQ(zeros.get_header_value("Accept-Language"), "zh-cn,zh;q=0.8,en-us;q=0.5,en;q=0.3");
    EXPECT_EQ(zeros.get_header_value("Accept-Encoding"), "gzip, deflate");
    EXPECT_EQ(zeros.get_header_value("contenttype"), "text/html;charset=UTF-8");
}

TEST_F(TournamentClient, AWrongPasswordOrClientIsRefused) {
    const std::pair<const char*, const char*> cases[] = {{"tournament.password", "guessed"},
                                                         {"tournament.clientId", "100000000000001"},
                                                         {"tournament.user", "someoneelse1"}};
    for (const auto& [key, value] : cases) {
        // The right value is put back after each round, so only one setting is wrong at a time and
        // each has to be enough for a refusal.
        const std::string kept = Settings::Text(key);
        Settings::Set(key, value);
        TournamentServices::Instance().GetTournaments();
        Await();
        Settings::Set(key, kept);
    }
    EXPECT_THAT(answers, testing::IsEmpty());
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr("401")));
    // Each also matches an empty list, so the count is needed to show that all three calls failed.
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(TournamentClient, WithoutAHostNothingIsSentAndTheFailureComes) {
    Settings::Set("tournament.host", "");
    TournamentServices::Instance().GetScores("ali1", "13", 10, "points");
    // The failure has not been reported yet at this point. It has to come later, while the engine
    // runs, because Await counts only events that arrive after it has started.
    EXPECT_EQ(Http::OpenCount(), 0);
    Await();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_THAT(standIns.Requests(), testing::IsEmpty());
}

/// Reads one request as the bytes came, which keeps the order of its headers, and answers it with an empty page.
class RawListener {
public:
    RawListener() {
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, which lets the system pick a free one. It is read back with
        // getsockname after binding, and Host needs it.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(0x7f00002a);  // 127.0.0.42
        EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        socklen_t size = sizeof address;
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        // Listening starts before the thread does, so a client can connect even if accept has not
        // been reached yet.
        listen(socket, 1);
        thread = std::thread([this] {
            const int connection = accept(socket, nullptr, nullptr);
            char buffer[8192];
            // Reads until the blank line that ends the headers, since a GET has no body. The end
            // is tested before each read, as another read would wait for bytes that never come. A
            // closed connection or an error ends the loop too.
            for (ssize_t got; !received.ends_with("\r\n\r\n") && (got = read(connection, buffer, sizeof buffer)) > 0;) {
                received.append(buffer, static_cast<size_t>(got));
            }
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
            EXPECT_GT(write(connection, answer.data(), answer.size()), 0);
            close(connection);
        });
    }
    ~RawListener() {
        // The thread uses the socket, so it has to finish before the socket is closed. It finishes
        // only after one client has connected, so each listener needs a request.
        thread.join();
        close(socket);
    }
    std::string Host() const { return fmt::format("127.0.0.42:{}", port); }

    std::string received;

private:
    int socket = -1;
    int port = 0;
    std::thread thread;
};

class TournamentWire : public EngineTest {};

TEST_F(TournamentWire, TheTenHeadersGoInTheirOrder) {
    RawListener listener;
    // The host carries the port that was picked, so the listener has to exist before the setting
    // is made and the request is built from it.
    Settings::Set("tournament.host", listener.Host());
    Settings::Set("tournament.user", "korvanelocal");
    Settings::Set("tournament.clientId", "100000000000042");
    const WebRequest request =
        TournamentServices::MakeRequest(TournamentServices::UrlOf("getEndlessModeTournaments"), true);
    // The thread answers only when it has read all the headers, so once the request is done the
    // received text is complete.
    ASSERT_TRUE(RunWebUntil(engine, [&] { return request.IsDone(); }));
    std::vector<std::string> names;
    for (const std::string& line : Split(listener.received, '\n')) {
        // Only the first colon ends the name, as the values contain colons too. The request line
        // has none and drops out, and Host is left out because it is not one of the ten.
        const size_t colon = line.find(':');
        if (colon != std::string::npos && !line.starts_with("Host")) names.push_back(line.substr(0, colon));
    }
    EXPECT_THAT(listener.received, testing::StartsWith("GET /krvnws/ws/getEndlessModeTournaments HTTP/1.1\r\n"));
    EXPECT_THAT(names, testing::ElementsAre("Accept", "Accept-Language", "Accept-Encoding", "X-WSSE", "Authorization",
                                            "X-RequestHeader", "x-hw-portal-type", "x-hw-user-id", "x-hw-user-type",
                                            "contenttype"));
    // A SHA-1 digest has 20 bytes, which make 27 Base64 characters and one equals sign. The
    // pattern allows lower case only, so a digest left in mixed case would fail here.
    EXPECT_TRUE(std::regex_search(
        listener.received,
        std::regex(R"(X-WSSE: UsernameToken Username="korvanelocal",PasswordDigest="[a-z0-9+/]{27}=",)"
                   R"(Nonce="[A-Za-z0-9+/]{20}",Created="\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ"\r\n)")));
    EXPECT_THAT(listener.received, testing::HasSubstr("X-RequestHeader: request clientID=\"100000000000042\"\r\n"));
}

}  // namespace
}  // namespace korvane
