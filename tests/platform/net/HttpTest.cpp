/*
 * Runs the web requests against a server on the same machine and checks what is sent, what comes
 * back, which error texts failures give and how requests fit into the frame loop. A test gives the
 * server an answer for a path, asks for it, and plays frames until the request is done. Afterwards
 * it looks at the request or at what the server has recorded.
 */
#include <gmock/gmock.h>

#include <future>

#include "platform/audio/SoundSource.h"
#include "support/WebTest.h"

namespace korvane {
namespace {

using testing::HasSubstr;

class Web : public WebTest {
protected:
    // Handing the request back lets a caller read the outcome in the same expression. Running out
    // of time only marks the test as failed, and the caller still gets the unfinished request.
    WebRequest Finished(WebRequest request) {
        EXPECT_TRUE(RunWebUntil(engine, [&] { return request.IsDone(); }));
        return request;
    }
};

// The address is taken by value because it must outlive the caller's temporary while the routine
// is suspended. The outcome is written after the wait, so the string behind it must live until the
// routine ends or is stopped.
Routine Fetch(std::string url, std::string* outcome) {
    const WebRequest request = Http::Get(url);
    co_await request;
    *outcome = request.Failed() ? request.Error() : request.Body();
}

TEST(WebAddress, IsBuiltFromTheHostSetting) {
    // A bare host gets http and the port setting. One with its own port keeps it and loses the
    // trailing slash, and one with a scheme gets no port added. In the query, é becomes its two
    // UTF-8 bytes, while ~ stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"example.test", "http://example.test:8080/a?q=x%20%26%C3%A9~&e="},
        {"127.0.0.1:99/", "http://127.0.0.1:99/a?q=x%20%26%C3%A9~&e="},
        {"[::1]", "http://[::1]:8080/a?q=x%20%26%C3%A9~&e="},
        {"https://example.test", "https://example.test/a?q=x%20%26%C3%A9~&e="}};
    for (const auto& [host, url] : cases) {
        EXPECT_EQ((WebService{.host = host, .port = 8080}.Url("/a", {{"q", "x &é~"}, {"e", ""}})), url);
    }
}

TEST_F(Web, SendsHeadersInOrderAndBodiesWhole) {
    server.Answer("/in", "hello");
    // The length is given because the text holds a zero byte, where the string would otherwise end
    // after one character.
    const std::string binary("a\0b\xff", 4);
    // The server keeps equal names in the order they came, and sorts the rest.
    EXPECT_EQ(
        Finished(Http::Get(server.Url("/in"), {{"X-Step", "2"}, {"Accept", "text/html"}, {"X-Step", "1"}})).Body(),
        "hello");
    Finished(Http::Post(server.Url("/in"), binary, {{"Content-Type", "application/json"}}));
    Finished(Http::PostForm(server.Url("/in"), {{"name", "A & B"}, {"seats", "1,2"}}));

    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 3u);
    // The values were sent as 2, then 1, so "21" shows that their order was kept.
    EXPECT_EQ(seen[0].get_header_value("X-Step", 0) + seen[0].get_header_value("X-Step", 1), "21");
    EXPECT_EQ(seen[0].get_header_value("Accept"), "text/html");
    EXPECT_EQ(seen[1].body, binary);
    EXPECT_EQ(seen[1].get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(seen[2].body, "name=A%20%26%20B&seats=1%2C2");
    EXPECT_EQ(seen[2].get_param_value("name"), "A & B");
}

TEST_F(Web, EveryFailureGivesAnErrorText) {
    constexpr size_t kLimit = 1000;
    server.Answer("/gone", "no", 404);
    server.Answer("/large", std::string(kLimit + 1, 'x'));
    // So many equal characters shrink to very little if the answer travels compressed, so the
    // limit has to count the unpacked size.
    server.Handle("/compressed", [](const auto&, httplib::Response& response) {
        response.set_content(std::string(100 * kLimit, 'x'), "text/plain");
    });
    // A chunked answer does not announce its length, so the limit can only be noticed while the
    // pieces of ten bytes arrive. The provider gives up at 100 times the limit.
    server.Handle("/endless", [](const auto&, httplib::Response& response) {
        response.set_chunked_content_provider("image/png", [](size_t sent, httplib::DataSink& sink) {
            return sent < 100 * kLimit && sink.write("0123456789", 10);
        });
    });
    // Announces 100 bytes but stops after 4, so the short body must count as a failure, not as an
    // answer.
    server.Handle("/cut", [](const auto&, httplib::Response& response) {
        response.set_content_provider(100, "image/png", [](size_t sent, size_t, httplib::DataSink& sink) {
            return sent == 0 && sink.write("half", 4);
        });
    });
    server.Handle("/escape",
                  [](const auto&, httplib::Response& response) { response.set_redirect("file:///dev/null"); });
    server.Handle("/round", [](const auto&, httplib::Response& response) { response.set_redirect("/round"); });

    // The LoopbackServer in the last row is a temporary that is gone once the array is built, so
    // nothing listens at its address any more.
    const std::pair<std::string, const char*> cases[] = {
        {server.Url("/gone"), "404"},          {server.Url("/large"), "too large"},
        {server.Url("/endless"), "too large"}, {server.Url("/compressed"), "too large"},
        {server.Url("/cut"), "partial"},       {server.Url("/escape"), "protocol"},
        {server.Url("/round"), "redirects"},   {LoopbackServer().Url("/closed"), "connect"}};
    for (const auto& [url, reason] : cases)
        EXPECT_THAT(Finished(Http::Get(url, {}, kLimit)).Error(), HasSubstr(reason)) << url;
}

TEST_F(Web, WhatCannotBeSentFailsAtOnce) {
    // No frame runs here, so each request must already have failed when Get returns. The last one
    // has a line break in a header value, which would otherwise start a second header.
    for (const WebRequest& request :
         {Http::Get(""), Http::Get("http:///api/movies"), Http::Get("http://:8080/ws"), Http::Get("file:///dev/null"),
          Http::Get(server.Url("/"), {{"X-User", "a\r\nX-Admin: 1"}})}) {
        EXPECT_TRUE(request.IsDone() && request.Failed());
    }
    EXPECT_EQ(Http::OpenCount(), 0);
}

TEST_F(Web, FramesGoOnAndProgressShowsWhileAnAnswerIsSlow) {
    std::promise<void> released;
    // A shared future is used because the handler has to be copyable, which a plain future is not.
    server.Handle("/slow", [wait = released.get_future().share()](const auto&, httplib::Response& response) {
        response.set_content_provider(8, "image/png", [wait](size_t sent, size_t, httplib::DataSink& sink) {
            // The first 4 of 8 bytes go out at once and the rest waits for the test, which holds
            // the progress at exactly 0.5.
            if (sent > 0) wait.wait();
            return sink.write("half", 4);
        });
    });
    const WebRequest request = Http::Get(server.Url("/slow"));
    EXPECT_TRUE(RunWebUntil(engine, [&] { return request.Progress() == 0.5f; }));
    EXPECT_FALSE(request.IsDone());
    // Has to come before waiting for the end, since the server sends nothing more until then.
    released.set_value();
    EXPECT_EQ(Finished(request).Body(), "halfhalf");
    EXPECT_EQ(request.Progress(), 1);
}

TEST_F(Web, ARoutineAwaitsItsRequestAndTakesItAlongWhenItStops) {
    server.Answer("/text", "hello");
    std::string answered, refused, dropped;
    Component& stays = Make<SoundListener>();
    Component& leaves = Make<SoundListener>();
    stays.Start(Fetch(server.Url("/text"), &answered));
    stays.Start(Fetch("", &refused));
    leaves.Start(Fetch(server.Url("/text"), &dropped));
    // Even a request that fails at once does not let its routine go on within Start. The error
    // text shows up only after frames have run.
    EXPECT_EQ(refused, "");
    // Stops the second routine while it waits, so its string stays empty although the same address
    // answers the first.
    leaves.Object().SetActive(false);

    EXPECT_TRUE(FinishRequests(engine));
    EXPECT_EQ(answered, "hello");
    EXPECT_EQ(refused, "No host is set");
    EXPECT_EQ(dropped, "");
}

TEST_F(Web, DownloadsPicturesAndRefusesBrokenOnes) {
    const std::string png = PictureData(3, 2, {255, 0, 0, 255}).EncodePng();
    server.Answer("/whole", png);
    server.Answer("/broken", png.substr(0, png.size() / 2));
    EXPECT_EQ(Finished(Http::Get(server.Url("/whole"))).ReadPicture()->Size(), Vec2(3, 2));

    const WebRequest broken = Finished(Http::Get(server.Url("/broken")));
    // Half a picture still arrives as a complete answer, so the damage shows only when it is
    // decoded. That is why Failed is asked afterwards.
    EXPECT_FALSE(broken.ReadPicture());
    EXPECT_TRUE(broken.Failed());
}

}  // namespace
}  // namespace korvane
