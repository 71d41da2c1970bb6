#include "platform/audio/Audio.h"
#include "support/DriveTest.h"
#include "support/Listening.h"

namespace korvane {
namespace {

constexpr float kSilent = 0.001f;

/// A player who switches sound and music off in the settings hears nothing from the menu to the mission's result.
class SoundSetting : public DriveTest, public testing::WithParamInterface<bool> {
protected:
    /// The loudest moment heard while the commands run, listened to after each.
    float Loudest(std::initializer_list<std::string_view> steps) {
        float loudest = 0;
        for (const std::string_view step : steps) {
            Drive(step);
            loudest = std::max(loudest, LevelOf(Audio::Record(0.05f)));
        }
        return loudest;
    }
};

TEST_P(SoundSetting, SilencesMenuMissionAndResult) {
    const bool on = GetParam();
    Drive("pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\npref TrainingDone 1");
    Drive(fmt::format("pref soundfx {0}\npref music {0}", on ? 1 : 2));
    Drive("load 'Menu 1'\nwait 0.5");
    Audio::OpenLoopback();
    float loudest =
        Loudest({"wait 1", "press Shop", "wait 0.5", "load 'Menu 1'", "wait 0.5", "press Settings", "wait 0.5"});
    Drive("mission 4\nwait 1");
    loudest = std::max(loudest, Loudest({"press Start", "wait 1"}));
    for (int second = 0; second < 40; ++second) loudest = std::max(loudest, Loudest({"autoplay 1"}));
    loudest = std::max(loudest, Loudest({"autoplay 300", "wait 1", "wait 2"}));
    if (on) {
        EXPECT_GT(loudest, 0.05f) << "the control: with sound on, the same play is heard";
    } else {
        EXPECT_LT(loudest, kSilent);
    }
}

/// The longest run of samples in a row at full scale, in either ear: a wave cut flat, heard as a crackle.
int LongestFlat(const SoundData& heard) {
    int longest = 0;
    for (int channel = 0; channel < heard.channels; ++channel) {
        int flat = 0;
        for (size_t i = channel; i < heard.samples.size(); i += heard.channels) {
            flat = std::abs(heard.samples[i]) >= 32767 ? flat + 1 : 0;
            longest = std::max(longest, flat);
        }
    }
    return longest;
}

using Mix = DriveTest;

// The endless crossroads at its busiest puts many guns and blasts together; the mix reaches full scale at times.
TEST_F(Mix, OfTheBusiestFightIsNeverCutFlat) {
    Drive("pref soundfx 1\npref music 1\nmission 43\nwait 1");
    Audio::OpenLoopback();
    int longestFlat = 0, loudest = 0;
    for (int step = 0; step < 120; ++step) {
        Drive("autoplay 0.5");
        const SoundData heard = Audio::Record(0.1f);
        longestFlat = std::max(longestFlat, LongestFlat(heard));
        for (const int16_t sample : heard.samples) loudest = std::max(loudest, std::abs(int{sample}));
    }
    EXPECT_GT(loudest, 3000) << "the fight is heard";
    EXPECT_LE(longestFlat, 2);
}

INSTANTIATE_TEST_SUITE_P(Play, SoundSetting, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

}  // namespace
}  // namespace korvane
