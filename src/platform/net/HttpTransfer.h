#pragma once

#include <curl/curl.h>

#include <memory>
#include <optional>

#include "platform/net/Url.h"

namespace korvane {

class HttpTransfer;

/// The transfers under way, and the connections that they share.
class HttpPool {
public:
    void Add(CURL* handle);
    void Remove(CURL* handle);
    void Poll();
    int OpenCount() const { return open; }

private:
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    int open = 0;
};

/// What stands behind a `WebRequest`.
class HttpTransfer {
public:
    struct Order {
        std::string url;
        HttpFields headers;
        /// None for a GET.
        std::optional<std::string> body;
        size_t largestAnswer;
    };

    HttpTransfer(std::shared_ptr<HttpPool> pool, Order order);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() { Finish(""); }

    float Progress() const;
    void Complete(CURLcode result);
    /// Does nothing once it is done.
    void Finish(std::string errorText);

    bool done = false;
    int status = 0;
    std::string error;
    std::string answer;

private:
    void Configure();
    static size_t Receive(char* bytes, size_t, size_t count, void* transfer);

    std::shared_ptr<HttpPool> pool;
    Order order;
    CURL* handle = nullptr;
    curl_slist* headerLines = nullptr;
};

}  // namespace korvane
