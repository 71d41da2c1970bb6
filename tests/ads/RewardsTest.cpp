/*
 * Follows a reward from the watched video to the preference it changes, and checks the wording and
 * the choice of offers on the way. The fixture starts the managers scene with a zone video that
 * always finishes, and measures a grant as the difference between two snapshots of the player's
 * goods. The tests of button labels and of the rotator need no scene, because they call static
 * functions with plain arguments.
 */
#include "ads/buttons/AdButton.h"
#include "ads/buttons/AdButtonScheduling.h"
#include "ads/ladder/WatchVideoRewardsManager.h"
#include "ads/manager/AdsManagerJQ.h"
#include "ads/popup/AdRewardPopup.h"
#include "platform/services/local/LocalAds.h"
#include "state/Prefs.h"
#include "state/statistics/GameStatisticsManager.h"
#include "support/EngineTest.h"

namespace korvane {
namespace {

/// What a grant can change outside a mission.
struct Goods {
    int cash, medals, vests, grenades, skin;
    // Comparing all the fields at once means that a reward which also changes something it should
    // not fails its row.
    bool operator==(const Goods&) const = default;
};

Goods Now() {
    // The values follow the order of the fields. The last one adds two preferences of the Mp5,
    // bought and worn, so the expected 2 needs both of them to be set.
    return {kStatsTotalCash.Get(), kStatsTotalMedals.Get(), kHasArmor.Get(), kGrenades.Get(),
            kSkinPurchased(AllGuns::Mp5).Get() + kIsCustomSkinned(AllGuns::Mp5).Get()};
}

class Rewards : public EngineTest {
protected:
    Rewards() {
        LoadScene("test/Managers");
        RunFrames(3);
        // The zone is used because its reward arrives within a few frames, whereas the network's
        // grant takes a second of game time and would miss the second snapshot in Watch.
        LocalAds::Script(AdSlot::RewardedZone, AdScript::Finished);
    }

    // Returns what changed and not what the player owns, so the rows of a table can follow one
    // another without a reset.
    Goods Watch(AdRewardType kind, int amount) {
        const Goods before = Now();
        AdsManagerJQ::Instance().ShowRewardedVideo(kind, amount);
        RunFrames(3);
        const Goods after = Now();
        return {after.cash - before.cash, after.medals - before.medals, after.vests - before.vests,
                after.grenades - before.grenades, after.skin - before.skin};
    }
};

TEST_F(Rewards, EachKindReachesItsOwnerOrIsDroppedOutsideIt) {
    // An empty Goods means that the kind was dropped and nothing changed. Some kinds ignore the
    // amount they are given: IAP_cash pays 15 and low_currency_medals pays 2 although both rows
    // pass 0.
    const struct {
        AdRewardType kind;
        int amount, level;
        Goods paid;
    } cases[] = {
        // A share of the mission's success cash, figured in 32-bit float: 25 % of 65 pays 16.
        {AdRewardType::additional_cash, 25, 1, {16, 0, 0, 0, 0}},
        {AdRewardType::additional_cash, 100, 2, {70, 0, 0, 0, 0}},
        {AdRewardType::IAP_cash, 0, 1, {15, 0, 0, 0, 0}},
        {AdRewardType::low_currency_medals, 0, 1, {0, 2, 0, 0, 0}},
        // Outside a mission, vests and grenades go into the stock.
        {AdRewardType::armor_buy, 3, 1, {0, 0, 3, 0, 0}},
        {AdRewardType::grenade_buy, 2, 1, {0, 0, 0, 2, 0}},
        {AdRewardType::Mp5, 15, 1, {0, 0, 0, 0, 2}},
        // Their owners live in a mission or the menu.
        {AdRewardType::hp_refill, 15, 1, {}},
        {AdRewardType::ammo_refill, 25, 1, {}},
        {AdRewardType::timer_refill, 15, 1, {}},
        {AdRewardType::armor_equip, 1, 1, {}},
        {AdRewardType::mission_unlock, 0, 1, {}},
        {AdRewardType::starter_pack, 0, 1, {}},
        {AdRewardType::dailyRewardClaim, 0, 1, {}},
        {AdRewardType::autofire_enable, 5, 1, {}},
        {AdRewardType::cash_multiplier, 5, 1, {}},
    };
    for (const auto& c : cases) {
        // The level has to be set before the video, because the cash share is taken from that
        // mission: 100 % pays 70 on level 2, while 25 % pays 16 on level 1.
        kCurrentLevel.Set(c.level);
        EXPECT_EQ(Watch(c.kind, c.amount), c.paid) << NameOf(c.kind);
    }
    // The 15 paid for IAP_cash comes after the 70, so the field holds the last share of mission
    // cash and not the last cash of any kind.
    EXPECT_EQ(AdsManagerJQ::Instance().cashAmountReward, 70) << "it keeps the cash paid";
}

TEST_F(Rewards, TheAnnouncementNamesTheRewardByItsKind) {
    // The kind decides both the word and the unit: health is a percentage, while time and armor
    // are plain numbers. A kind without wording of its own falls back to its enumerator's name,
    // even with an amount of 0.
    const struct {
        AdRewardType kind;
        int amount;
        const char* text;
    } cases[] = {{AdRewardType::low_currency_cash, 50, "Cash +50"},
                 {AdRewardType::IAP_medals, 2, "Medals +2"},
                 {AdRewardType::hp_refill, 25, "Health +25%"},
                 {AdRewardType::armor_equip, 1, "Armor +1"},
                 {AdRewardType::timer_refill, 15, "Time +15"},
                 {AdRewardType::mission_unlock, 0, "mission_unlock +0"},
                 {AdRewardType::AK47, 0, "AK47 +0"}};
    for (const auto& c : cases) EXPECT_EQ(AdRewardPopup::TypeAndAmount(c.kind, c.amount), c.text);
}

TEST_F(Rewards, ClaimsInOneSecondEachPayTheirMedalsOnceAndAtOnce) {
    AdRewardPopup& popup = Make<AdRewardPopup>();
    RunFrames();
    const int before = kStatsTotalMedals.Get();
    // The kind is none, so the medals come from the claim itself. The second claim arrives 0.3 s
    // later, while the first may still be on screen, and 10 + 25 must already be in the preference
    // without another frame.
    popup.ShowAchievementReward(AdRewardType::none, 10);
    RunSeconds(0.3f);
    popup.ShowAchievementReward(AdRewardType::none, 25);
    EXPECT_EQ(kStatsTotalMedals.Get(), before + 35) << "paid and saved as claimed";
    // Ending the animation must not pay again, so the total is read once more after two seconds.
    popup.ClaimObjectOff();  // the animation's own hook
    RunSeconds(2);
    EXPECT_EQ(kStatsTotalMedals.Get(), before + 35);
    // The statistics manager keeps a total of its own, which has to agree with the stored
    // preference.
    EXPECT_EQ(GameStatisticsManager::Instance()->totalMedals, before + 35);
}

TEST(AdButtons, LabelTheirAmountByKind) {
    EXPECT_EQ(AdButton::LabelFor(AdRewardType::hp_refill, 25), "+25%");
    EXPECT_EQ(AdButton::LabelFor(AdRewardType::additional_cash, 100), "+100%");
    EXPECT_EQ(AdButton::LabelFor(AdRewardType::timer_refill, 15), "+15s");
    EXPECT_EQ(AdButton::LabelFor(AdRewardType::grenade_buy, 2), "+2");
}

TEST(AdButtons, TheRotatorServesAmmunitionThenTimeThenHealth) {
    using K = AdRewardType;
    // Ammunition and time come before health, and the draw matters in two situations. If both
    // ammunition and time are short, a draw below 50 gives ammunition and one from 50 gives time;
    // if nothing is short, below 50 gives armor and from 50 grenades. The draws 49 and 50 pin that
    // boundary.
    const struct {
        bool ammo, time, health;
        int draw;
        K kind;
    } cases[] = {{true, false, true, 99, K::ammo_refill},  {true, true, false, 49, K::ammo_refill},
                 {true, true, false, 50, K::timer_refill}, {false, true, true, 0, K::timer_refill},
                 {false, false, true, 99, K::hp_refill},   {false, false, false, 50, K::grenade_buy},
                 {false, false, false, 49, K::armor_buy}};
    for (const auto& c : cases) EXPECT_EQ(AdButtonScheduling::KindFor(c.ammo, c.time, c.health, c.draw), c.kind);
}

TEST_F(Rewards, TheLadderRaisesOnlyTheGunItNames) {
    using R = RewardsEnum;
    // The level comes from the second argument and not from the digit in the name: M4Upgrade2 with
    // 1 gives level 1, and M4_3Upgrade1 with 2 gives level 2.
    WatchVideoRewardsManager::Grant(R::M4Upgrade2, 1);
    WatchVideoRewardsManager::Grant(R::M4_3Upgrade1, 2);
    WatchVideoRewardsManager::Grant(R::Sniper, 1);
    EXPECT_EQ(kWeaponLevel(AllGuns::M4).Get(), 1);
    EXPECT_EQ(kWeaponLevel(AllGuns::M4_3).Get(), 2);
    EXPECT_EQ(kWeaponPurchased(AllGuns::Sniper).Get(), 1);
    EXPECT_EQ(kWeaponLevel(AllGuns::Sniper).Get(), 0);
    // Sniper is also the beginning of two other names, so matching by prefix would hand out these
    // guns as well.
    EXPECT_EQ(kWeaponPurchased(AllGuns::Sniper_1).Get() + kWeaponPurchased(AllGuns::Sniper_2).Get(), 0);
    // Fixed positions in the enumeration; an entry inserted before one of these shifts its number
    // and fails here.
    EXPECT_EQ(static_cast<int>(R::Sniper_2Upgrade3), 40);
    EXPECT_EQ(static_cast<int>(R::SniperUpgrade2), 7);
}

}  // namespace
}  // namespace korvane
