/*
 * Builds request addresses and encodes the names and values placed in them. `WebService::Url`
 * completes the host setting with a scheme and port, then adds the path as it is and the query
 * through `EncodeFields`, which escapes each part on its own.
 */
#include "platform/net/Url.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

#include "platform/core/Strings.h"

namespace korvane {

std::string EscapeUrl(std::string_view text) {
    // Curl takes a length of 0 as a request to measure the text itself, which a view without a
    // closing zero cannot bear.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

std::string EncodeFields(const HttpFields& fields) {
    std::vector<std::string> pairs;
    // Escaping before joining keeps a "&" or "=" inside a value from splitting the pair.
    for (const auto& [name, value] : fields) pairs.push_back(EscapeUrl(name) + "=" + EscapeUrl(value));
    return Join(pairs, "&");
}

bool WebService::HasAddress() const { return !Trim(host, " /").empty(); }

std::string WebService::Url(std::string_view path, const HttpFields& query) const {
    const std::string_view site = Trim(host, " /");
    if (site.empty()) return {};
    std::string url(site);
    if (!Contains(site, "://")) {
        // The colons of a bare "[::1]" belong to the address, so it still gets the port;
        // "[::1]:80" already has one.
        const bool hasPort = Contains(site, ":") && !site.ends_with(']');
        url = fmt::format("{}://{}{}", scheme, site, hasPort || port == 0 ? "" : fmt::format(":{}", port));
    }
    url += path;
    return query.empty() ? url : url + "?" + EncodeFields(query);
}

}  // namespace korvane
