#pragma once

#include <httplib.h>

#include <mutex>
#include <thread>

#include "platform/net/Http.h"
#include "support/EngineTest.h"

namespace korvane {

/// A real web server on a free loopback port, for as long as this lives. Give it its routes before the first request.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// Answers GET and POST at `path` with a fixed text.
    void Answer(const std::string& path, const std::string& body, int status = 200);
    /// The handler runs on the server's thread.
    void Handle(const std::string& path, httplib::Server::Handler handler);

    /// "127.0.0.1:PORT", as a host setting takes it.
    std::string Host() const;
    std::string Url(std::string_view path) const { return WebService{Host()}.Url(path); }
    /// What has reached a route so far.
    std::vector<httplib::Request> Requests() const;

private:
    httplib::Server server;
    int port = 0;
    mutable std::mutex mutex;
    std::vector<httplib::Request> requests;
    std::thread thread;
};

/// Runs frames, slowly enough for a server to answer, until `done()`; false if that takes half a minute.
bool RunWebUntil(Engine& engine, const std::function<bool()>& done);
/// Runs frames until no request is open and whoever waited for one has heard of it.
bool FinishRequests(Engine& engine);

class WebTest : public EngineTest {
protected:
    LoopbackServer server;
};

}  // namespace korvane
