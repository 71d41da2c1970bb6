/*
 * Checks SHA-1 against a known digest and Base64 in both directions.
 */
#include "platform/core/Hash.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(Hashes, MatchThePublishedExamples) {
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    const std::pair<std::string, std::string> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Missing padding, padding alone and a character outside the alphabet must give nullopt,
    // unlike the empty text, which decodes to empty bytes.
    for (const char* broken : {"Zg", "==", "Zm9*"}) EXPECT_EQ(FromBase64(broken), std::nullopt);
}

}  // namespace
}  // namespace korvane
