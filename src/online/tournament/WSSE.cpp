#include "online/tournament/WSSE.h"

#include <chrono>

#include "platform/core/Calendar.h"
#include "platform/core/Hash.h"

namespace korvane::WSSE {
namespace {

constexpr std::string_view kNonceTail = "000001";
constexpr size_t kShaBlock = 64;
constexpr size_t kShaLengthBytes = 8;

DateTime At(long long seconds) { return DateTime(std::chrono::seconds(seconds)); }

long long SecondsOf(DateTime time) { return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count(); }

/// `message` as SHA-1 pads it for its last block: 0x80, zeros, and the length in bits, big-endian.
std::string PaddedBlock(std::string_view message) {
    std::string padded(message);
    padded += '\x80';
    while (padded.size() % kShaBlock != kShaBlock - kShaLengthBytes) padded += '\0';
    const unsigned long long bits = static_cast<unsigned long long>(message.size()) * 8;
    for (int shift = 56; shift >= 0; shift -= 8) padded += static_cast<char>((bits >> shift) & 0xff);
    return padded;
}

}  // namespace

std::string CreatedAt(long long universalSeconds) {
    return Calendar::Format(At(universalSeconds), "%Y-%m-%dT%H:%M:%SZ");
}

std::string NonceAt(long long localSeconds) {
    return ToBase64(Calendar::Format(At(localSeconds), "%H:%M:%SZ") + std::string(kNonceTail));
}

std::string MakeCreated() { return CreatedAt(SecondsOf(Calendar::Universal())); }

std::string MakeNonceForPasswordDigest() { return NonceAt(SecondsOf(Calendar::Local())); }

// The server computes its digest with one hash context that it never resets: it feeds the nonce, finishes with the
// created text, and then hashes the password on top. That leaves the padded block of nonce and created text counted,
// and the two texts still pending, so what it hashes in the end is padded(N C) N C W. We hash exactly those bytes.
std::string BuildPassDigest(std::string_view nonceForPassDigest, std::string_view created, std::string_view password) {
    const std::string nonce = FromBase64(nonceForPassDigest).value_or(std::string());
    const std::string message = nonce + std::string(created);
    std::string digest = ToBase64(Sha1(PaddedBlock(message) + message + std::string(password)));
    for (char& c : digest) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return digest;
}

}  // namespace korvane::WSSE
