#pragma once

#include <httplib.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/net/Url.h"

namespace korvane::services {

/// One outside server played on loopback, with all its data in memory. It refuses what the real one would refuse.
/// A stand-in is a file of its own that registers itself with `KORVANE_STAND_IN`.
class StandIn {
public:
    virtual ~StandIn() = default;

    /// Puts its routes on a server of its own.
    virtual void Mount(httplib::Server& server) = 0;
    /// The settings that send the game to it, given the "127.0.0.x:PORT" where it listens.
    virtual HttpFields Settings(const std::string& host) const = 0;
    /// Answers a line typed at the stand-ins, such as "end-tournament"; false when it is not one of its own.
    virtual bool Command(const std::string& /*line*/, std::string& /*answer*/) { return false; }
};

using StandInMaker = std::function<std::unique_ptr<StandIn>()>;

struct StandInKind {
    std::string name;
    StandInMaker make;
};

std::vector<StandInKind>& StandInKinds();

struct StandInRegistration {
    StandInRegistration(std::string name, StandInMaker make) {
        StandInKinds().push_back({std::move(name), std::move(make)});
    }
};

#define KORVANE_STAND_IN(name, Type)                                                  \
    static const ::korvane::services::StandInRegistration standInRegistration##Type { \
        name, [] { return std::make_unique<Type>(); }                                 \
    }

/// Stand-ins running on one loopback address, each on a port of its own, until this goes.
class StandIns {
public:
    /// `address` must be a 127.x.x.x; `names` picks stand-ins, all when empty.
    explicit StandIns(const std::string& address = "127.0.0.1", const std::vector<std::string>& names = {});
    ~StandIns();
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    /// For `--set`: every setting that reaches the running stand-ins.
    HttpFields Settings() const;
    std::string Command(const std::string& line);
    /// What has reached the stand-ins so far, with the status each got.
    struct Seen {
        httplib::Request request;
        int status = 0;
    };
    std::vector<Seen> Requests() const;

    template <class T>
    T* Find() const {
        for (const auto& running : servers) {
            if (auto* found = dynamic_cast<T*>(running->standIn.get())) return found;
        }
        return nullptr;
    }

private:
    struct Running {
        std::unique_ptr<StandIn> standIn;
        httplib::Server server;
        std::string host;
        std::thread thread;
    };
    std::vector<std::unique_ptr<Running>> servers;
    mutable std::mutex mutex;
    std::vector<Seen> seen;
};

// Helpers for the stand-ins' routes.

void AnswerJson(httplib::Response& response, const Json& body);
/// A refusal as a real server gives it: a status and a short page.
void Refuse(httplib::Response& response, int status, std::string_view reason);
/// 32 random letters and digits, for secrets that a run of the stand-ins makes up.
std::string MakeSecret(size_t length);

}  // namespace korvane::services
