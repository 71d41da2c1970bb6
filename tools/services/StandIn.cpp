#include "services/StandIn.h"

#include <random>

#include "platform/core/Fault.h"
#include "platform/core/Strings.h"

namespace korvane::services {

// The list lives inside the function so that it exists when the first registration runs; those run
// as static objects of several files, in no fixed order.
std::vector<StandInKind>& StandInKinds() {
    static std::vector<StandInKind> kinds;
    return kinds;
}

StandIns::StandIns(const std::string& address, const std::vector<std::string>& names) {
    if (!address.starts_with("127.")) throw Fault("The stand-ins listen on loopback only, not on '{}'", address);
    for (const StandInKind& kind : StandInKinds()) {
        if (!names.empty() && std::find(names.begin(), names.end(), kind.name) == names.end()) continue;
        auto running = std::make_unique<Running>();
        running->standIn = kind.make();
        running->standIn->Mount(running->server);
        running->server.new_task_queue = [] { return new httplib::ThreadPool(2); };
        running->server.set_keep_alive_max_count(1);  // stopping waits for open connections
        running->server.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
            const std::lock_guard lock(mutex);
            seen.push_back({request, response.status});
        });
        const int port = running->server.bind_to_any_port(address);
        if (port <= 0) throw Fault("The {} stand-in found no free port on {}", kind.name, address);
        running->host = fmt::format("{}:{}", address, port);
        // The thread holds a plain pointer to the server, which stays put because Running sits on
        // the heap. The wait below makes sure that a later stop meets a running server.
        running->thread = std::thread([server = &running->server] { server->listen_after_bind(); });
        while (!running->server.is_running()) std::this_thread::yield();
        servers.push_back(std::move(running));
    }
}

// The threads must be joined while the members still exist, because the loggers write to seen
// until then.
StandIns::~StandIns() {
    for (const auto& running : servers) {
        running->server.stop();
        running->thread.join();
    }
}

HttpFields StandIns::Settings() const {
    HttpFields settings;
    for (const auto& running : servers) {
        for (auto& setting : running->standIn->Settings(running->host)) settings.push_back(std::move(setting));
    }
    return settings;
}

std::vector<StandIns::Seen> StandIns::Requests() const {
    const std::lock_guard lock(mutex);
    return seen;
}

std::string StandIns::Command(const std::string& line) {
    std::string answer;
    for (const auto& running : servers) {
        if (running->standIn->Command(line, answer)) return answer;
    }
    return fmt::format("No stand-in knows '{}'", line);
}

void AnswerJson(httplib::Response& response, const Json& body) {
    response.status = 200;
    response.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& response, int status, std::string_view reason) {
    response.status = status;
    response.set_content(fmt::format("<html><body><h1>{}</h1><p>{}</p></body></html>", status, reason), "text/html");
}

std::string MakeSecret(size_t length) {
    static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    // Both ends of the range can be drawn, hence the minus one: 62 characters give 0 to 61.
    std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
    std::string secret;
    for (size_t i = 0; i < length; ++i) secret += kAlphabet[pick(device)];
    return secret;
}

}  // namespace korvane::services
