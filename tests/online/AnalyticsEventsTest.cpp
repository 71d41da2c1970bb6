/*
 * Checks how time spans are sorted into labelled windows, and which analytics events end up in
 * analytics.jsonl in the data folder. The window functions are called directly, while the event
 * tests drive the game and read the file back as one event per line. The events are read only
 * after Quit, so a test does all its playing first.
 */
#include "online/analytics/AnalyticsManager.h"
#include "online/analytics/TimeEvents.h"
#include "state/GameState.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class AnalyticsEvents : public DriveTest {
protected:
    /// Quits, and answers the recorded events that mention `word`.
    std::vector<std::string> Sent(std::string_view word) {
        Quit();
        auto events = Split(Trim(ReadFile(options.data / "analytics.jsonl").value_or("")), '\n');
        std::erase_if(events, [&](const std::string& event) { return !Contains(event, word); });
        return events;
    }
};

TEST(AnalyticsWindows, EndOnTheirLastSecond) {
    for (const auto& [seconds, label] :
         {std::pair(-5, "[0-10]"), {10, "[0-10]"}, {11, "[11-30]"}, {2000, "[1201-2000]"}, {2001, ">2000"}}) {
        EXPECT_EQ(AnalyticsManager::GetTimeWindow(seconds), label);
    }
    // The fraction is left out of the choice: 1200.7 still counts as [901-1200], and 1201 is the
    // first to go over.
    for (const auto& [seconds, label] :
         {std::pair(5.9f, "[10-30]"), {551.f, "[551-700]"}, {1200.7f, "[901-1200]"}, {1201.f, "1200+"}}) {
        EXPECT_EQ(TimeEvents::GetTimeWindow(seconds), label);
    }
}

TEST_F(AnalyticsEvents, TheGameStateSendsOneLaunchAndEventsNameTheMissionAndGuns) {
    Game();
    GameState::GetInstance().currentMissionTitle = "Breach";
    AnalyticsManager::GetInstance().WeaponUsed();
    AnalyticsManager::GetInstance().MissionCompleteTime(61);
    EXPECT_THAT(Sent(""),
                ElementsAre(HasSubstr("appLaunch"), AllOf(HasSubstr("Primary_MP-5_used"), HasSubstr("Breach")),
                            HasSubstr("Secondary_M-1911_used"),
                            AllOf(HasSubstr("Mission_Breach_completion_time"), HasSubstr("[61-150]"))));
}

TEST_F(AnalyticsEvents, OnlyTheFirstRunIsReportedAndOnlyOnce) {
    Drive("boot\nload test/Managers\nwait 31.5");
    // Three missions with one repeated give a count of 3 but only 2 unique ones.
    for (const int mission : {3, 3, 7}) TimeEvents::instance->AddMissionNum(mission);
    // The second trip to the background must add nothing to the four events expected below.
    Drive("background on\nbackground off\nbackground on");
    Quit();
    Drive("boot");
    EXPECT_FALSE(TimeEvents::instance);
    EXPECT_THAT(Sent("Played"), ElementsAre(HasSubstr("[31-60]"), HasSubstr("\"Mission Count\":3"),
                                            HasSubstr("\"Mission Count\":3"), HasSubstr("\"Unique Missions\":2")));
}

}  // namespace
}  // namespace korvane
