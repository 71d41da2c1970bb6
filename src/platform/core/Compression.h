#pragma once

#include <string>
#include <string_view>

namespace korvane {

/// Squeezes baked data that the game reads whole. Slow at the highest levels, but reading it back is fast at any.
std::string Compress(std::string_view bytes, int level = 19);

/// What `Compress` was given. Throws a `Fault` for damaged data, or for more than `limit` bytes.
std::string Decompress(std::string_view bytes, size_t limit = size_t{1} << 30);

}  // namespace korvane
