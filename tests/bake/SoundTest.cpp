/*
 * Bakes short YAML recipes into samples and measures pitch, length, peak, repeatability and the
 * join of a loop, or the message for a bad recipe. The tests share one helper, which passes the
 * sound through its stored form before anything is measured.
 */
#include <gmock/gmock.h>

#include "bake/sound/SoundReader.h"
#include "bake/sound/Synthesiser.h"
#include "support/Listening.h"

namespace korvane::bake {
namespace {

SoundData Bake(const std::string& yaml, uint32_t seed = 1) {
    // The second patch names itself, so a recipe that uses it has to be refused rather than
    // followed for ever.
    const Node patches = Node::Parse("{tone: {wave: sine, pitch: 200, length: 0.5}, knot: {use: knot}}", "patches");
    const SoundDesign design =
        ReadSoundDesign(Node::Parse(yaml, "sound"), [&](const Node& use) { return patches[use.Text()]; });
    return SoundData::Load(SoundData{design.rate, design.channels, Synthesise(design, seed)}.Save());
}

TEST(Synthesiser, PlaysThePitchAndLengthAskedFor) {
    // Tuning by 1.5 makes 200 Hz into 300, and stretching by 2 makes half a second into one. A
    // beat at tempo 120 lasts 0.5 s. The last case plays 440 Hz for half a second, then 220, which
    // averages 330.
    const struct {
        const char* yaml;
        float hertz, seconds;
    } cases[] = {
        {"{use: tone, length: 0.5}", 200, 0.5f},
        {"{use: tone, tune: 1.5, stretch: 2, length: 0.5}", 300, 1},
        {"{tempo: 120, beats: 1, layers: [{wave: saw, notes: Bb3 -, step: 0.5}]}", 233, 0.5f},
        {"{length: 1, layers: [{wave: sine, notes: A4, step: 0.5, at: [0, 0.5], transpose: [0, -12]}]}", 330, 1}};
    for (const auto& c : cases) {
        const SoundData sound = Bake(c.yaml);
        EXPECT_NEAR(FrequencyOf(sound), c.hertz, 4) << c.yaml;
        EXPECT_NEAR(sound.Length(), c.seconds, 0.01f) << c.yaml;
    }
}

TEST(Synthesiser, PeaksAtItsLevelAndRepeatsItself) {
    const std::string yaml = "{level: -6, reverb: {time: 0.3}, layers: [{wave: pink, decay: 0.2, gain: 40}]}";
    const auto [lowest, highest] = std::ranges::minmax(Bake(yaml).samples);
    // A level of -6 dB is 32767 * 10^(-6/20), about 16422, and the gain of 40 must not move that
    // peak.
    EXPECT_NEAR(std::max<int>(highest, -lowest), 16422, 2);
    EXPECT_EQ(Bake(yaml).samples, Bake(yaml).samples);
    EXPECT_NE(Bake(yaml).samples, Bake(yaml, 2).samples);
}

TEST(Synthesiser, LoopsHaveNoSeam) {
    // Neither tone fits the loop, and the second rings past its end.
    SoundData loop = Bake(
        "{loop: true, length: 1, layers: [{wave: sine, pitch: 100.25}, {wave: sine, pitch: 77, at: 0.9, attack: 0.05, "
        "decay: 2}]}");
    ASSERT_EQ(loop.Length(), 1);
    // Repeating the first sample at the end puts the join among the pairs compared. At 100.25 Hz
    // the bare sine would end a quarter cycle on, a full amplitude from its start.
    loop.samples.push_back(loop.samples.front());
    EXPECT_EQ(std::ranges::adjacent_find(loop.samples, [](int a, int b) { return std::abs(a - b) > 600; }),
              loop.samples.end());
}

TEST(Synthesiser, NamesAMistakeInARecipe) {
    const std::pair<const char*, const char*> cases[] = {{"{wave: sine, decai: 1}", "decai"},
                                                         {"{use: tone, pitch: 100}", "pitch"},
                                                         {"{wave: sine, notes: H4}", "no note"},
                                                         {"{wave: sine, lowpass: [100, 0]}", "more than 0"},
                                                         {"{wave: sine, shape: {1: 1, 0.5: 0}}", "must rise"},
                                                         {"{use: knot}", "uses itself"},
                                                         {"{use: tone, loop: true}", "needs a length"},
                                                         {"{use: tone, level: 1}", "clip"}};
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Bake(c.first); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(c.second)));
    }
}

}  // namespace
}  // namespace korvane::bake
