#pragma once

#include <memory>
#include <string>

#include "platform/net/Url.h"
#include "platform/render/Picture.h"
#include "platform/scene/Routine.h"

namespace korvane {

class HttpTransfer;

/// A request under way, which moves on once a frame and never stalls one. It is cancelled when its last copy goes, so
/// one that a routine holds ends with that routine.
///
///     const WebRequest request = Http::Get(service.Url("/scores", {{"user", name}}));
///     co_await request;
///     if (request.Failed()) ...
class WebRequest {
public:
    explicit WebRequest(std::shared_ptr<HttpTransfer> transfer) : transfer(std::move(transfer)) {}

    bool IsDone() const;
    /// Waits for at least a frame, even when the request failed at once.
    Wait operator co_await() const;
    /// From 0 to 1; it stays 0 while the answer's size is unknown.
    float Progress() const;
    void Cancel() const;

    bool Failed() const { return !Error().empty(); }
    /// Empty unless it failed; a status of 400 or more is a failure. Never shows a header, a query or a body.
    const std::string& Error() const;
    /// 0 until a server has answered.
    int Status() const;
    const std::string& Body() const;
    /// The answer as a picture. When it is none the result is false, and the request has failed.
    Picture ReadPicture() const;

private:
    std::shared_ptr<HttpTransfer> transfer;
};

/// Only http and https are spoken, also after a redirect, and certificates are verified. Nothing is tried twice.
namespace Http {

/// A larger answer fails.
inline constexpr size_t kLargestAnswer = 8 << 20;
/// The limit to ask for when fetching a bundle.
inline constexpr size_t kLargestDownload = 256 << 20;

WebRequest Get(const std::string& url, const HttpFields& headers = {}, size_t largestAnswer = kLargestAnswer);
WebRequest Post(const std::string& url, std::string body, const HttpFields& headers,
                size_t largestAnswer = kLargestAnswer);
/// Sends the fields URL-encoded.
WebRequest PostForm(const std::string& url, const HttpFields& fields);

/// Requests that are neither done nor cancelled.
int OpenCount();

}  // namespace Http
}  // namespace korvane
