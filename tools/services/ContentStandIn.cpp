#include <atomic>
#include <thread>

#include "platform/core/Assets.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/storage/Bundle.h"
#include "services/StandIn.h"

namespace korvane::services {
namespace {

constexpr size_t kChunk = 64 << 10;
// A slow download comes in this many pieces, each after a pause.
constexpr size_t kSlowPieces = 20;
constexpr auto kPause = std::chrono::milliseconds(30);

/// The content server: hands out the mission bundles that the baker packed, to a client that shows the token.
///
/// Commands: `slow-downloads` sends each bundle in pieces with pauses, so that a download takes over half a second;
/// `cut-next-download` sends only half of the next bundle and then drops the connection.
class ContentStandIn : public StandIn {
public:
    HttpFields Settings(const std::string& host) const override {
        return {
            {"content.host", "http://" + host}, {"content.token", token}, {"content.expansionHost", "http://" + host}};
    }

    bool Command(const std::string& line, std::string& answer) override {
        if (line == "slow-downloads") {
            slow = true;
        } else if (line == "cut-next-download") {
            cutNext = true;
        } else {
            return false;
        }
        answer = "ok";
        return true;
    }

    void Mount(httplib::Server& server) override {
        // The store's main expansion file, of any version and package: the downloadable bundles in one archive.
        server.Get(R"(/main\.\d+\.[A-Za-z0-9_.]+\.obb)", [this](const httplib::Request&, httplib::Response& response) {
            std::map<std::string, std::string> entries;
            std::error_code ignored;
            for (const auto& file : std::filesystem::directory_iterator(Assets::DefaultFolder() / "bundles", ignored)) {
                entries[file.path().filename().string()] = ReadFile(file.path()).value_or("");
            }
            Serve(response, Bundle::Pack(entries, ""));
        });
        server.Post("/LeaderBoard/downloadFile", [this](const httplib::Request& request, httplib::Response& response) {
            const Json body = Json::parse(request.body, nullptr, false);
            if (!body.is_object() || !body.contains("token") || !body.contains("fileName"))
                return Refuse(response, 400, "A download names its token and its file");
            if (!body["token"].is_string() || body["token"].get<std::string>() != token)
                return Refuse(response, 401, "The token is not valid");
            const std::optional<Path> file =
                FileOf(body["fileName"].is_string() ? body["fileName"].get<std::string>() : "");
            if (!file) return Refuse(response, 404, "There is no such file");
            Serve(response, ReadFile(*file).value_or(""));
        });
    }

private:
    /// "Android/gameplay1scene.bundle" is bundles/gameplay1scene.bundle in the baked assets.
    static std::optional<Path> FileOf(std::string_view name) {
        for (const std::string_view platform : {"Android/", "iOS/"}) {
            if (!name.starts_with(platform)) continue;
            const std::string_view file = name.substr(platform.size());
            if (file.empty() || file.find_first_of("/\\") != std::string_view::npos || file.starts_with(".")) break;
            const Path path = Assets::DefaultFolder() / "bundles" / file;
            if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored)) return path;
        }
        return std::nullopt;
    }

    void Serve(httplib::Response& response, std::string bytes) {
        const bool paced = slow;
        const size_t sent = cutNext.exchange(false) ? bytes.size() / 2 : bytes.size();
        const size_t size = bytes.size();
        const size_t chunk = paced ? std::max<size_t>(size / kSlowPieces, 1) : kChunk;
        response.set_content_provider(
            size, "application/octet-stream",
            [bytes = std::move(bytes), paced, sent, chunk](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset >= sent) return false;  // the connection drops
                if (paced) std::this_thread::sleep_for(kPause);
                const size_t length = std::min(chunk, sent - offset);
                return sink.write(bytes.data() + offset, length);
            });
    }

    /// As the real server's tokens look.
    const std::string token = "$2a$10$" + MakeSecret(53);
    std::atomic<bool> slow = false, cutNext = false;
};

KORVANE_STAND_IN("content", ContentStandIn);

}  // namespace
}  // namespace korvane::services
