#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane {

/// Headers, a query or a form: names with values, in the order they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
/// "a=1&b=x%20y"
std::string EncodeFields(const HttpFields& fields);

/// Where a web service lives. The host is a setting; a scheme or a port written in it goes before those given here.
struct WebService {
    std::string host;
    std::string_view scheme = "http";
    int port = 0;

    /// False while no host is set: the service is then switched off, which is no fault of the network.
    bool HasAddress() const;
    /// Empty while the host is, and a request to an empty address fails at once.
    std::string Url(std::string_view path, const HttpFields& query = {}) const;
};

}  // namespace korvane
