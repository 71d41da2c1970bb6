#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

/// The 20 raw bytes of the digest.
std::string Sha1(std::string_view bytes);
/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
/// None unless `text` is exactly what `ToBase64` would write.
std::optional<std::string> FromBase64(std::string_view text);

/// 128 bits that identify `bytes`, as 32 hexadecimal digits.
std::string ContentHash(std::string_view bytes);

}  // namespace korvane
