/*
 * Checks an order, then runs it through curl without blocking, over connections shared by a pool.
 * An order with an objection is finished at once and never joins the pool; any other gets a curl
 * handle that stays in the pool until it is done. `Poll` moves the pooled transfers forward and
 * has to be called repeatedly, since bytes arrive and transfers complete only inside it. Success,
 * failure and destruction all end in `Finish`, which takes the handle out of the pool and frees
 * it.
 */
#include "platform/net/HttpTransfer.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/core/Strings.h"

namespace korvane {
namespace {

constexpr long kMostRedirects = 5;
constexpr long kReceiveBuffer = 128 << 10;
constexpr int kFirstErrorStatus = 400;

/// Empty when the order can be sent.
std::string Objection(const HttpTransfer::Order& order) {
    // The length of 3 keeps the zero byte in the set; without it the view would end before that
    // byte.
    constexpr std::string_view kLineBreaks("\r\n\0", 3);
    const std::string url = ToLower(order.url);
    if (url.empty()) return "No host is set";
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return "Only http and https addresses can be reached";
    // Curl would take the first folder of "http:///api/..." for the host.
    const std::string_view rest = std::string_view(url).substr(url.find("//") + 2);
    if (rest.empty() || rest.find_first_of("/:?#") == 0) return "No host is set";
    for (const auto& [name, value] : order.headers) {
        // A line break would start another header line in the request, and a zero byte would cut
        // the line short where `Configure` passes it on with `c_str()`.
        if ((name + value).find_first_of(kLineBreaks) != std::string::npos) return "A header holds a line break";
    }
    return {};
}

}  // namespace

void HttpPool::Add(CURL* handle) {
    // Created with the first transfer, so `multi` is null while nothing was ever added. `Poll`
    // relies on this: a count above 0 means that `multi` exists.
    if (!multi) multi.reset(curl_multi_init());
    curl_multi_add_handle(multi.get(), handle);
    ++open;
}

void HttpPool::Remove(CURL* handle) {
    curl_multi_remove_handle(multi.get(), handle);
    --open;
}

void HttpPool::Poll() {
    if (open == 0) return;
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        HttpTransfer* transfer = nullptr;
        // The pointer that `Configure` stored under CURLOPT_PRIVATE leads from curl's handle back
        // to the transfer.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // `Complete` removes the handle from the pool, which invalidates `message`, so nothing may
        // read the message after this call.
        if (message->msg == CURLMSG_DONE) transfer->Complete(message->data.result);
    }
}

HttpTransfer::HttpTransfer(std::shared_ptr<HttpPool> pool, Order order)
    : pool(std::move(pool)), order(std::move(order)) {
    // The parameters have been moved from by now and hide the members of the same name, hence
    // `this->`.
    if (std::string objection = Objection(this->order); !objection.empty()) {
        Finish(std::move(objection));
    } else if ((handle = curl_easy_init())) {
        Configure();
        this->pool->Add(handle);
    } else {
        Finish(curl_easy_strerror(CURLE_FAILED_INIT));
    }
}

void HttpTransfer::Configure() {
    for (const auto& [name, value] : order.headers) {
        // To curl, "Name:" removes a header and "Name;" sends an empty one.
        headerLines = curl_slist_append(headerLines, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    // Curl copies the address, but not the header list or the body. Those have to stay unchanged
    // in this object until `Finish` lets go of the handle.
    curl_easy_setopt(handle, CURLOPT_URL, order.url.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerLines);
    // Curl keeps this address for the whole transfer, so the object must not change its place in
    // memory; its copy operations are deleted.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A transfer that starts on https may only be redirected to https, while one that starts on
    // http may go to either.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                     ToLower(order.url).starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    // This stops an answer early when its announced size is over the limit; `Receive` counts the
    // bytes that really come.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(order.largestAnswer));
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, kReceiveBuffer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // cancelling does not wait for a name lookup
    if (!order.body) return;
    // Setting the fields turns the request into a POST, even with a body of no bytes. The size is
    // given explicitly, so the body may contain zero bytes.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, order.body->data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(order.body->size()));
}

/// The limit is checked here too, as an answer may be compressed or may not announce its size.
size_t HttpTransfer::Receive(char* bytes, size_t, size_t count, void* transfer) {
    HttpTransfer& self = *static_cast<HttpTransfer*>(transfer);
    // With a limit of 1000 and 900 bytes held, a block of 200 is refused whole. Curl then ends the
    // transfer with CURLE_WRITE_ERROR, which `Complete` reports as an answer that is too large.
    if (self.answer.size() + count > self.order.largestAnswer) return CURL_WRITEFUNC_ERROR;
    self.answer.append(bytes, count);
    return count;
}

float HttpTransfer::Progress() const {
    // Has to come first, as a finished transfer has no handle left to ask.
    if (done) return 1;
    curl_off_t received = 0, total = 0;
    curl_easy_getinfo(handle, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // The total is not positive while the size is unknown, which gives 0. With 300 of 1200 bytes
    // received the result is 0.25.
    return total > 0 ? std::min(static_cast<float>(received) / static_cast<float>(total), 1.f) : 0;
}

void HttpTransfer::Complete(CURLcode result) {
    long code = 0;
    // Read before `Finish` frees the handle. The code stays 0 when no response came.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
    status = static_cast<int>(code);
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) return Finish("The answer is too large");
    if (result != CURLE_OK) return Finish(curl_easy_strerror(result));
    // A 404 gives an error text, yet `answer` keeps the body that the server sent with it.
    Finish(status >= kFirstErrorStatus ? fmt::format("The server answered with status {}", status) : "");
}

void HttpTransfer::Finish(std::string errorText) {
    // `Complete` and the destructor both come here. Only the first call counts, so a later one can
    // neither replace the error nor free anything twice.
    if (std::exchange(done, true)) return;
    error = std::move(errorText);
    if (!handle) return;
    // The order matters: the handle leaves the pool before it is cleaned up, and the header list
    // is freed last because the handle refers to it.
    pool->Remove(handle);
    curl_easy_cleanup(std::exchange(handle, nullptr));
    curl_slist_free_all(std::exchange(headerLines, nullptr));
}

}  // namespace korvane
