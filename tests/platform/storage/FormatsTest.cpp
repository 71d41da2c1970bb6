/*
 * Checks the readers and writers for property lists, JSON and CSV. Good input has to come back
 * with the same values, and malformed input has to be refused through an empty result or an error
 * rather than be half read or bring the program down.
 */
#include <gtest/gtest.h>

#include "platform/storage/Csv.h"
#include "platform/storage/JsonReader.h"
#include "platform/storage/PropertyList.h"

namespace korvane {
namespace {

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    while (times-- > 0) repeated += text;
    return repeated;
}

TEST(PropertyLists, ComeBackAsTheyWereWritten) {
    const Json root = Json::parse(R"({"z": "a <b> & \"c\"", "a": ["", 3, -1.5, true, [], {"é": {}}]})");
    EXPECT_EQ(ReadPropertyList(WritePropertyList(root)), root);
}

TEST(PropertyLists, MalformedOnesAreRefused) {
    // The last body is well formed but 100,000 arrays deep, which a recursive reader without a
    // limit would pay for with its stack.
    const std::string bodies[] = {"",
                                  "<dict><key>a</key></dict>",
                                  "<dict><string>a</string><string>b</string></dict>",
                                  "<integer>1.5</integer>",
                                  "<array><what/></array>",
                                  "<array>",
                                  Repeated("<array>", 100'000) + Repeated("</array>", 100'000)};
    for (const std::string& body : bodies)
        EXPECT_FALSE(ReadPropertyList("<plist>" + body + "</plist>")) << body.substr(0, 60);
}

TEST(PropertyLists, NumbersAreReadThroughTheirText) {
    const Json values = {{"text", "3"}, {"whole", 3}, {"half", "0.5"}, {"list", Json::array()}};
    EXPECT_EQ(plist::Int(values, "text"), plist::Int(values, "whole"));
    EXPECT_EQ(plist::Float(values, "half"), 0.5f);
    // "0.5" is a number but not a whole one, so it is refused and not rounded.
    for (const char* key : {"half", "list", "absent"}) EXPECT_THROW(plist::Int(values, key), plist::Error) << key;
}

TEST(JsonFromOutside, IsRefusedWhenMalformedOrTooDeep) {
    EXPECT_EQ(ReadJson(R"({"a": [1, {"b": null}]})").value()["a"][0], 1);
    // Besides broken syntax this covers text after the value, a byte that is not UTF-8, a number
    // too large for a double and extreme depth.
    const std::string texts[] = {"",         "{",     "[1] x",
                                 "\"\xff\"", "1e999", Repeated("[", 100'000) + Repeated("]", 100'000)};
    for (const std::string& text : texts) EXPECT_FALSE(ReadJson(text)) << text.substr(0, 20);
    // Writing does not fail on the bad byte but puts U+FFFD in its place, which is EF BF BD in
    // UTF-8.
    EXPECT_EQ(WriteJson("\xff"), "\"\xef\xbf\xbd\"");
}

TEST(Csv, SplitsOutsideQuotesOnly) {
    const std::vector<CsvLine> expected = {{"a", "b, c", ""}, {"say \"hi\" now", "d"}, {"e"}, {"", "f"}};
    // Either \r or \n ends a line, and the empty lines between them are dropped, while ",f" keeps
    // its empty first field. A backslash makes a quote part of the text.
    EXPECT_EQ(ReadCsv("a,\"b, c\",\r\n\"say \\\"hi\\\" now\",d\n\re\r,f\n\n"), expected);
}

}  // namespace
}  // namespace korvane
