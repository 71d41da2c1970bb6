/*
 * Wraps OpenSSL's SHA-1 and Base64 calls for strings of raw bytes. `FromBase64` encodes its own
 * result again to check the input.
 */
#include "platform/core/Hash.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace korvane {
namespace {

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace

std::string Sha1(std::string_view bytes) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(In(bytes), bytes.size(), Out(digest));
    return digest;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the null that OpenSSL appends: 5
    // bytes need 4 * 2 + 1 = 9, cut to 8 below.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int padding = text.ends_with("=") + text.ends_with("==");
    // Padding is decoded as zero bytes: "TQ==" gives 3, less 2 leaves 1. Malformed text gives -1,
    // which ends as an empty string that fails the comparison.
    const int size = EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size())) - padding;
    bytes.resize(std::max(size, 0));
    return ToBase64(bytes) == text ? std::optional(bytes) : std::nullopt;
}

std::string ContentHash(std::string_view bytes) { return ToHex(Sha1(bytes).substr(0, 16)); }

}  // namespace korvane
