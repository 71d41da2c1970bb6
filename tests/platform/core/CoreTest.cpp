/*
 * Checks the basics that the rest of the engine builds on: rotations, number and text parsing,
 * file names, binary reading, compression, globals, random numbers, the calendar, the log and
 * signals. Most of these are plain functions tested with tables of awkward input. Only the last
 * three tests need the engine fixture, while the one on globals starts engines of its own, one
 * after another.
 */
#include "platform/core/Bytes.h"
#include "platform/core/Calendar.h"
#include "platform/core/Compression.h"
#include "platform/core/Files.h"
#include "platform/core/Global.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "support/EngineTest.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Compares without wrapping, so for Euler angles 350 and -10 are far apart and the result has to
// come back between 0 and 360.
MATCHER_P(IsNear, expected, "") { return Distance(arg, expected) < 1e-3f; }

TEST(Space, YawTurnsRightPitchLooksDownAndAnglesComeBack) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp));
    EXPECT_LT(SignedAngle(kForward, -kRight), 0);

    // The last two look straight down and straight up, where yaw and roll turn about the same
    // line. Many pairs describe that pose, and the one with a roll of 0 is expected.
    for (const Vec3 angles : {Vec3{10, 200, 30}, Vec3{350, 15, 300}, Vec3{90, 40, 0}, Vec3{270, 40, 0}}) {
        EXPECT_THAT(EulerAngles(Euler(angles)), IsNear(angles));
        EXPECT_LT(Angle(LookRotation(Euler(angles) * kForward, Euler(angles) * kUp), Euler(angles)), 0.01f);
    }
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
    // Between opposite directions there is no single axis to turn about, so one has to be picked.
    EXPECT_THAT(FromToRotation(kUp, -kUp) * kUp, IsNear(-kUp));
}

TEST(Numbers, ConversionsAreDefinedEverywhere) {
    const struct {
        float value;
        int rounded;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {NAN, 0}, {kInfinity, INT_MAX}, {-1e20f, INT_MIN}};
    for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;

    // The whole text has to be a number that fits: 2147483648 is one more than the largest int.
    // Spaces around it and a single plus are allowed.
    for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
    EXPECT_EQ(ParseInt(" +12 "), 12);
}

TEST(Numbers, SmoothDampArrivesWithoutOvershooting) {
    float value = 0, velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // The velocity is carried from call to call by reference, so it has to live outside the
        // loop.
        value = SmoothDamp(value, 10, velocity, 0.2f, kTestFrame);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Texts, WordsSplitAsInAShell) {
    // Within double quotes a backslash frees a quote but stays in front of an n, so the last word
    // is a quote, a backslash and an n. An empty pair of quotes still makes a word.
    EXPECT_THAT(SplitWords(R"(load "Menu 1" 'a "b"' c\ d "" "\"\n")"),
                ElementsAre("load", "Menu 1", "a \"b\"", "c d", "", "\"\\n"));
    EXPECT_THROW(SplitWords("say 'open"), Fault);
}

TEST(Files, NamesCannotLeaveTheirFolder) {
    for (const char* name : {"", "/etc/passwd", "../a", "a/../../b", "a\\b"}) EXPECT_FALSE(StaysInside(name)) << name;
    // Two dots only matter when they are a whole part of the path.
    EXPECT_TRUE(StaysInside("scenes/a..b.tree"));
}

TEST(Files, ACutBakedFileIsRefusedAtEveryLength) {
    ByteWriter out;
    out.Write(std::vector<std::string>{"one", "two"});
    out.Write(std::vector<Vec3>{kUp, kOne});
    const auto read = [](std::string_view bytes) {
        ByteReader in(bytes);
        in.Read<std::vector<std::string>>();
        return in.Read<std::vector<Vec3>>();
    };
    EXPECT_THAT(read(out.bytes), ElementsAre(kUp, kOne));
    // Every shorter length, including 0, has to throw instead of returning the part that could be
    // read.
    for (size_t size = 0; size < out.bytes.size(); ++size) EXPECT_THROW(read(out.bytes.substr(0, size)), Fault);
}

TEST(Files, CompressedDataComesBackWholeOrNotAtAll) {
    std::string bytes;
    for (int i = 0; i < 100'000; ++i) bytes += static_cast<char>((i % 7) * (i % 7) % 7);
    const std::string packed = Compress(bytes);
    EXPECT_LT(packed.size(), bytes.size() / 50);
    EXPECT_EQ(Decompress(packed), bytes);
    // Even nothing packs to something, since unpacking an empty string is refused below.
    EXPECT_EQ(Decompress(Compress("")), "");

    std::string flipped = packed;
    flipped[packed.size() / 2] ^= 0x55;
    for (const std::string& damaged : {packed.substr(0, packed.size() - 1), flipped, bytes, std::string()})
        EXPECT_THROW(Decompress(damaged), Fault);
    EXPECT_THROW(Decompress(packed, bytes.size() - 1), Fault) << "no more than the reader expects";
}

TEST(Restart, GlobalsStartAfreshAndTheSeedDecidesTheGame) {
    static Global<int> lives{3};
    const auto play = [](uint64_t seed, int decorations) {
        const Engine engine({.seed = seed});
        // Each call sets the global to 0 and the next engine must find it at 3 again. The engine
        // ends with the call, so no two exist at once.
        EXPECT_EQ(std::exchange(*lives, 0), 3);
        for (int i = 0; i < decorations; ++i) Random::Decoration().Value();
        std::vector<int> rolls(200);
        for (int& roll : rolls) roll = Random::Range(1, 4);
        return rolls;
    };
    const std::vector<int> rolls = play(7, 0);
    // Decorations draw from a sequence of their own, so 50 extra draws leave the game's rolls
    // unchanged.
    EXPECT_EQ(rolls, play(7, 50));
    EXPECT_NE(rolls, play(8, 0));
    EXPECT_EQ(std::ranges::min(rolls), 1);
    // The upper end of Range is left out: 200 rolls of Range(1, 4) reach 3 but never 4.
    EXPECT_EQ(std::ranges::max(rolls), 3);
}

using Core = EngineTest;

TEST_F(Core, TheCalendarCanBeSetAndThenFollowsTheFrames) {
    EXPECT_FALSE(Calendar::Parse("2030-02-30T12:00:00"));
    RunSeconds(1);
    Calendar::Set(*Calendar::Parse("2030-12-31T23:59:59"));
    // One second before midnight plus 2.5 s is 1.5 s past it, shown as 00:00:01. The second that
    // ran before Set must not be added.
    RunSeconds(2.5f);
    EXPECT_EQ(Calendar::Format(Calendar::Local(), "%F %T"), "2031-01-01 00:00:01");
}

TEST_F(Core, TheLogHidesSecrets) {
    Log::Mask("hunter2");
    Log::Info("password={}&again={}", "hunter2", "hunter2");
    EXPECT_THAT(Log::TakeRecent(), ElementsAre("password=***&again=***"));
}

TEST_F(Core, AConnectionEndsWithItsOwnerEvenDuringARaise) {
    Signal<int> signal;
    std::vector<int> heard;
    Referable first, leaver, last;
    auto mortal = std::make_unique<Referable>();

    // This handler is connected first, so it runs before the others. It ends one owner and
    // disconnects another while the signal is still being raised, and then throws. Neither of
    // those two may be called any more, but the last one must still get its 5.
    signal.Connect(first, [&](int) {
        mortal.reset();
        signal.Disconnect(leaver);
        throw Fault("broken handler");
    });
    signal.Connect(*mortal, [&](int) { heard.push_back(-1); });
    signal.Connect(leaver, [&](int) { heard.push_back(-2); });
    signal.Connect(last, [&](int value) { heard.push_back(value); });
    signal.Raise(5);

    EXPECT_THAT(heard, ElementsAre(5));
    EXPECT_THAT(Log::TakeRecent(), ElementsAre(HasSubstr("broken handler")));
    expectedFaults = 1;
}

}  // namespace
}  // namespace korvane
