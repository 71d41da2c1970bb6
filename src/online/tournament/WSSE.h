#pragma once

#include <string>
#include <string_view>

namespace korvane {

/// The three changing values of the tournament service's UsernameToken header, made afresh for every request.
namespace WSSE {

/// The universal time as "2017-03-05T09:07:02Z".
std::string MakeCreated();
/// Base64 of the local time as "14:03:59Z000001". The server expects this form, so it repeats within a second.
std::string MakeNonceForPasswordDigest();
/// 28 characters of lower-case Base64 (see the .cpp for the exact bytes hashed).
std::string BuildPassDigest(std::string_view nonceForPassDigest, std::string_view created, std::string_view password);

// The same from given times, which are read as they stand.
std::string CreatedAt(long long universalSeconds);
std::string NonceAt(long long localSeconds);

}  // namespace WSSE
}  // namespace korvane
