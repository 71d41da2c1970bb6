/*
 * Works the achievements screen through presses and compares what it shows with the manager's own
 * tiers. A prepared player has tiers that are open, completed and already claimed, so a single
 * visit meets each kind of row. One test claims everything at once and restarts; the other walks
 * the rows to check their order and buttons.
 */
#include "frontend/Showing.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Label.h"
#include "shop/achievements/AchievementsManager.h"
#include "shop/achievements/AchievementsUI.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

class AchievementsScreen : public DriveTest {
protected:
    /// A player with 60 kills, 7 of them head shots, and the first mission tier claimed.
    void Open() {
        // The preferences are written before the menu loads, so it starts from them. A second call
        // after a restart sets the same kills again but does not touch claims or medals, so those
        // show what the earlier run saved. The claimed key stands for the mission tier with reward
        // 3 and condition 1.
        Drive(
            "pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\npref MissionsCompleted 4\n"
            "pref ACHIEVEMENT_DB_totalKills 60\npref ACHIEVEMENT_DB_totalHeadKills 7\n"
            "pref ACHIEVEMENT_CLAIMED_3_k_mission_1 1\nload 'Menu 1'\nwait 0.5\npress Achievements\nwait 0.5");
    }

    // Counts the claim buttons that can be pressed now, as a player would find them.
    int Claimable() {
        const Json controls = Drive("controls")["controls"];
        return static_cast<int>(std::ranges::count_if(
            controls, [](const Json& control) { return control["operation"] == "IndividualAchievement.ClaimReward"; }));
    }

    int Medals() { return Value("pref StatstotalMedals").get<int>(); }
};

TEST_F(AchievementsScreen, ClaimsInTheSameSecondAllPayAndSurviveAnImmediateRestart) {
    Open();
    // Worked out before the first press, since claiming changes which tiers are claimable.
    int owed = 0, count = 0;
    for (const auto& [type, tiers] : AchievementsManager::GetInstance().allAchievements) {
        for (const Achievement& tier : tiers) {
            if (!tier.IsClaimable()) continue;
            owed += tier.reward;
            ++count;
        }
    }
    ASSERT_GE(count, 3);
    ASSERT_EQ(Claimable(), count);
    const int before = Medals();
    // No wait between the presses, so each claim arrives while the one before may still be playing
    // out, and the restart below follows just as directly. Payment and claim must both be stored
    // by then.
    for (int claim = 0; claim < count; ++claim) Drive("press IndividualAchievement.ClaimReward");
    EXPECT_EQ(Medals(), before + owed);
    EXPECT_EQ(Claimable(), 0);

    Quit();
    Open();
    EXPECT_EQ(Medals(), before + owed);
    EXPECT_EQ(Claimable(), 0);
    EXPECT_EQ(AchievementsManager::GetInstance().GetUnclaimedMedals(), 0);
    Drive("key Escape down\nkey Escape up\nwait 0.5\npress GUIManager.ShowMapGui");
}

TEST_F(AchievementsScreen, ListsOpenTiersByProgressThenTheClaimedOnes) {
    Open();
    const Ref<AchievementsUI> screen = FindComponent<AchievementsUI>();
    ASSERT_TRUE(screen);
    const auto& rows = screen->allUIAchievements;
    ASSERT_EQ(rows.Count(), static_cast<int>(screen->allList.size()));
    bool claimedSeen = false;
    // Infinity lets the first open row pass whatever its progress is.
    float lastProgress = std::numeric_limits<float>::infinity();
    for (const Ref<IndividualAchievement>& row : rows) {
        const Achievement& tier = *row->achievement;
        // Once a claimed row is seen, no open row may follow. Claimed rows skip the progress
        // check, so a high value among them does not matter.
        if (tier.claimed) {
            claimedSeen = true;
            EXPECT_TRUE(IsOpen(row->completedButton));
            EXPECT_FALSE(IsOpen(row->claimButton));
            continue;
        }
        EXPECT_FALSE(claimedSeen) << tier.id << " comes after a claimed tier";
        EXPECT_LE(tier.progress, lastProgress) << tier.id;
        lastProgress = tier.progress;
        EXPECT_EQ(IsOpen(row->claimButton), tier.completed) << tier.id;
        // Progress text and claim button exclude each other: a completed tier shows the button, an
        // unfinished one the text.
        EXPECT_EQ(row->progressText->Object().IsActive(), !tier.completed) << tier.id;
    }
    // Without a claimed row the order check above would prove nothing.
    EXPECT_TRUE(claimedSeen);
}

}  // namespace
}  // namespace korvane
