/*
 * Runs a small HTTP server on a thread of its own and steps the engine while requests are on their
 * way. Handlers run on server threads and the test on another, so the list of requests is the
 * state they share, guarded by the mutex.
 */
#include "support/WebTest.h"

namespace korvane {

using namespace std::chrono_literals;

LoopbackServer::LoopbackServer() {
    server.new_task_queue = [] { return new httplib::ThreadPool(2); };
    server.set_keep_alive_max_count(1);  // stopping waits for open connections
    port = server.bind_to_any_port("127.0.0.1");
    // Thrown before the thread starts, so there is none left to join.
    if (port < 0) throw Fault("no loopback port is free");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    server.stop();
    thread.join();
}

void LoopbackServer::Answer(const std::string& path, const std::string& body, int status) {
    // Captures by value, because the handler outlives this call and its arguments.
    Handle(path, [=](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/octet-stream");
    });
}

void LoopbackServer::Handle(const std::string& path, httplib::Server::Handler handler) {
    const httplib::Server::Handler recording = [this, handler](const httplib::Request& request,
                                                               httplib::Response& response) {
        {
            // The lock ends before the handler runs, so a handler may call Requests() itself, and
            // a slow one does not hold up the others.
            const std::lock_guard lock(mutex);
            requests.push_back(request);
        }
        handler(request, response);
    };
    server.Get(path, recording).Post(path, recording);
}

std::string LoopbackServer::Host() const { return fmt::format("127.0.0.1:{}", port); }

std::vector<httplib::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

bool RunWebUntil(Engine& engine, const std::function<bool()>& done) {
    for (const auto deadline = std::chrono::steady_clock::now() + 30s; !done(); engine.RunFrame(kTestFrame)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Waits only while a request is open, so that frames without one run at full speed.
        if (Http::OpenCount() > 0) std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool FinishRequests(Engine& engine) {
    constexpr int kQuietFrames = 3;
    int quiet = 0;
    // An open request sets the count back to 0. With none open, the checks count 1, 2, 3, 4, and
    // the fourth ends the wait after three frames, which gives callbacks time to run.
    return RunWebUntil(engine, [&] { return (quiet = Http::OpenCount() == 0 ? quiet + 1 : 0) > kQuietFrames; });
}

}  // namespace korvane
