/*
 * Starts web requests and lets callers read or await them. Requests share one pool, polled in the
 * input phase, and a WebRequest is a handle whose copies see the same transfer.
 */
#include "platform/net/Http.h"

#include "platform/core/Global.h"
#include "platform/core/Time.h"
#include "platform/net/HttpTransfer.h"
#include "platform/scene/Engine.h"

namespace korvane {
namespace {

struct Client : Referable {
    Client() {
        Engine::At(Phase::Input).Connect(*this, [this] { pool->Poll(); });
    }

    std::shared_ptr<HttpPool> pool = std::make_shared<HttpPool>();
};

Global<Client> client;

WebRequest Send(HttpTransfer::Order order) {
    return WebRequest(std::make_shared<HttpTransfer>(client->pool, std::move(order)));
}

}  // namespace

bool WebRequest::IsDone() const { return transfer->done; }

Wait WebRequest::operator co_await() const {
    // The condition holds the transfer itself, so it lives as long as the wait does. Asked for in
    // frame 10, it comes true in frame 11 at the earliest.
    return Until(
        [transfer = transfer, asked = Time::FrameCount()] { return transfer->done && Time::FrameCount() > asked; });
}

float WebRequest::Progress() const { return transfer->Progress(); }

void WebRequest::Cancel() const { transfer->Finish("The request was cancelled"); }

const std::string& WebRequest::Error() const { return transfer->error; }

int WebRequest::Status() const { return transfer->status; }

const std::string& WebRequest::Body() const { return transfer->answer; }

// An unfinished or failed request gives an empty picture and keeps its error. A body that cannot
// be decoded writes the error into the shared transfer, so Failed turns true for the other copies
// as well.
Picture WebRequest::ReadPicture() const {
    if (!IsDone() || Failed()) return {};
    try {
        return Picture(std::make_shared<const PictureData>(PictureData::Decode(Body())));
    } catch (const Fault&) {
        transfer->error = "The answer is no picture";
        return {};
    }
}

namespace Http {

WebRequest Get(const std::string& url, const HttpFields& headers, size_t largestAnswer) {
    return Send({url, headers, std::nullopt, largestAnswer});
}

WebRequest Post(const std::string& url, std::string body, const HttpFields& headers, size_t largestAnswer) {
    return Send({url, headers, std::move(body), largestAnswer});
}

WebRequest PostForm(const std::string& url, const HttpFields& fields) {
    return Post(url, EncodeFields(fields), {{"Content-Type", "application/x-www-form-urlencoded"}});
}

// Without a client there is no pool to ask, and the count is 0.
int OpenCount() { return client.Exists() ? client->pool->OpenCount() : 0; }

}  // namespace Http
}  // namespace korvane
