/*
 * Plays the daily bonus ladder on chosen dates: a player may claim one day's reward for free and
 * the next for watching a video. The fixture restarts the game with its clock set and opens the
 * menu, while the preferences carry the ladder's state from one run to the next. The tests keep
 * their own tally of rewards and compare it with what the preferences hold after each claim. They
 * also cover missed days, a clock put back, broken stored dates and the end of the ladder.
 */
#include "platform/core/Calendar.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

/// What the ladder has paid, from the preferences.
struct Goods {
    // The defaulted comparison covers every field, so a reward that pays the wrong thing as well
    // as the right one is noticed.
    int medals = 0, grenades = 0, armour = 0, fnpLevel = 0, uziOwned = 0;
    bool operator==(const Goods&) const = default;
};

// GoogleTest finds this by its name and argument type, so it has to stay in the same namespace as
// Goods. Failures then show the goods by name instead of as raw bytes.
void PrintTo(const Goods& goods, std::ostream* out) {
    *out << fmt::format("{{medals {}, grenades {}, armour {}, FNP-90 level {}, Uzi {}}}", goods.medals, goods.grenades,
                        goods.armour, goods.fnpLevel, goods.uziOwned);
}

/// The ladder's rewards, day 1 first, as the player is told them.
void AddReward(Goods& goods, int day) {
    // Days outside 1 to 10 add nothing. Day 10 sets ownership to 1 instead of adding, since a gun
    // is owned or not.
    switch (day) {
        case 1: goods.medals += 5; break;
        case 2: goods.grenades += 2; break;
        case 3: goods.armour += 3; break;
        case 4: goods.medals += 10; break;
        case 5: ++goods.fnpLevel; break;
        case 6: goods.medals += 12; break;
        case 7: goods.medals += 15; break;
        case 8: goods.medals += 20; break;
        case 9: goods.medals += 25; break;
        case 10: goods.uziOwned = 1; break;
    }
}

class DailyBonusLadder : public DriveTest {
protected:
    /// Starts the game at a local time and opens the menu, as a player who has started a mission before.
    void OpenMenuAt(std::string_view when) {
        // Quits first because the clock is taken from the options when the game next starts. The
        // videos are set to finish, so a press on the video button ends in a reward, and the wait
        // gives the panel time to open by itself.
        Quit();
        options.now = Calendar::Parse(when);
        Drive(
            "pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\npref FirstPlay 1\n"
            "load 'Menu 1'\nads Rewarded Finished\nads RewardedZone Finished\nwait 2.5");
    }

    // A preference that was never written reads as null and counts as 0 here.
    int Number(std::string_view key) {
        const Json value = Value(fmt::format("pref {}", key));
        return value.is_null() ? 0 : value.get<int>();
    }

    Goods Owned() {
        // The values are matched by position, so they must stay in the order of the fields of
        // Goods. The two gun preferences are stored under M4_3 and AK47_2.
        return {Number("StatstotalMedals"), Number("Grenades"), Number("HasArmor"), Number("WeaponLevelM4_3"),
                Number("WeaponPurchasedAK47_2")};
    }

    int Offered() { return Value("get DailyBonusManager.day").get<int>(); }

    // The wait lets the panel move on from the free claim to the offer for a video before anything
    // is read.
    void ClaimFree() { Drive("press DailyBonusManager.ClaimBonus\nwait 3.5"); }
    void ClaimByVideo() { Drive("press DailyBonusManager.WatchAdToClaimDailyReward\nwait 1.5"); }
};

TEST_F(DailyBonusLadder, PaysDayByDayOverTheYearsEndAndStartsAgainAfterAMissedDay) {
    // Each row goes on from the one before. Day 1 free and day 2 by video make the next free day
    // 3; on 31 December day 4 is offered but not watched, so it is the free day on 1 January.
    // Calendar days count, not hours: from 21:30 to 00:05 is a new day, and from 00:05 to 23:59 on
    // the following date is not a missed one.
    const struct {
        const char* date;
        int free;     ///< the day offered, and claimed, for free
        int offered;  ///< the day offered for a video then
        bool watch;
    } days[] = {
        {"2026-12-26T09:00:00", 1, 2, true},
        {"2026-12-27T21:30:00", 3, 4, true},
        {"2026-12-28T00:05:00", 5, 6, true},
        {"2026-12-29T23:59:00", 7, 1, false},  // the video path starts again at 7
        {"2026-12-30T12:00:00", 1, 2, true},
        {"2026-12-31T23:00:00", 3, 4, false},
        {"2027-01-01T00:30:00", 4, 5, true},
        {"2027-01-02T08:00:00", 6, 7, false},
        {"2027-01-03T08:00:00", 7, 8, false},
        {"2027-01-04T08:00:00", 8, 9, true},
        {"2027-01-05T08:00:00", 10, 1, false},
        // 6 January missed.
        {"2027-01-07T08:00:00", 1, 2, false},
    };
    Goods expected;
    bool first = true;
    for (const auto& day : days) {
        SCOPED_TRACE(day.date);
        OpenMenuAt(day.date);
        // The starting goods are taken once, after the first menu has opened, so the tally does
        // not rely on a new player owning nothing.
        if (first) expected = Owned(), first = false;
        ASSERT_EQ(Offered(), day.free);
        ClaimFree();
        AddReward(expected, day.free);
        EXPECT_EQ(Owned(), expected);
        EXPECT_EQ(Offered(), day.offered);
        ASSERT_TRUE(Offers("DailyBonusManager.WatchAdToClaimDailyReward"));
        if (!day.watch) continue;
        ClaimByVideo();
        AddReward(expected, day.offered);
        EXPECT_EQ(Owned(), expected);
        // A video claim moves the same `DailyClaim` counter as a free one, and the video button
        // then goes away for the day.
        EXPECT_EQ(Number("DailyClaim"), day.offered);
        EXPECT_FALSE(Offers("DailyBonusManager.WatchAdToClaimDailyReward"));
    }
}

TEST_F(DailyBonusLadder, OneClaimOfEachKindADay) {
    OpenMenuAt("2026-12-29T10:00:00");
    ClaimFree();
    ClaimByVideo();
    const int claimed = Number("DailyClaim");
    const Goods paid = Owned();
    // Calls the grant directly, past the button, so the refusal has to come from the claim itself.
    EXPECT_EQ(Value("call DailyBonusManager.ClaimBonusFromAd"), false) << "a second grant for the same video";
    EXPECT_EQ(Owned(), paid);

    // Almost fourteen hours later but on the same date, so neither claim has come back.
    OpenMenuAt("2026-12-29T23:59:00");
    EXPECT_FALSE(Offers("DailyBonusManager.ClaimBonus")) << "the panel opens only while something is left to claim";
    // Opened by hand, the panel offers nothing and tells the player to return.
    Drive("press DailyBonusManager.OpenDailyRewardPanel\nwait 0.5");
    EXPECT_FALSE(Offers("DailyBonusManager.ClaimBonus"));
    EXPECT_FALSE(Offers("DailyBonusManager.WatchAdToClaimDailyReward"));
    EXPECT_THAT(Drive("texts").dump(), testing::HasSubstr("Come back tomorrow"));

    OpenMenuAt("2026-12-28T10:00:00");  // the clock put back a day
    EXPECT_FALSE(Offers("DailyBonusManager.ClaimBonus"));
    // An earlier date neither opens a new claim nor resets the ladder: the counter stays where it
    // was.
    EXPECT_EQ(Number("DailyClaim"), claimed);
}

TEST_F(DailyBonusLadder, TheBackKeyClosesTheLadder) {
    OpenMenuAt("2026-12-29T10:00:00");
    ASSERT_TRUE(Offers("DailyBonusManager.ClaimBonus"));
    Drive("key Escape down\nkey Escape up\nwait 0.5");
    EXPECT_FALSE(Offers("DailyBonusManager.ClaimBonus"));
    // The map button can be pressed again, so one press of the key closed the ladder and left the
    // menu standing.
    EXPECT_TRUE(Offers("GUIManager.ShowMapGui")) << "and nothing else";
}

TEST_F(DailyBonusLadder, AfterTheLastDayNoVideoIsOfferedForADayThatDoesNotExist) {
    // Day 9 was claimed the day before, so day 10, the gun, is next and free. Its claim must not
    // bring medals as well.
    Drive("pref DailyClaim 9\npref BonusYear 2026\npref BonusMonth 12\npref BonusDay 28");
    OpenMenuAt("2026-12-29T10:00:00");
    const Goods before = Owned();
    ClaimFree();
    EXPECT_EQ(Owned().uziOwned, 1);
    EXPECT_EQ(Owned().medals, before.medals);
    EXPECT_FALSE(Offers("DailyBonusManager.WatchAdToClaimDailyReward"));
    EXPECT_THAT(Drive("texts").dump(), testing::HasSubstr("Come back tomorrow"));
    const Goods afterClaim = Owned();
    // Even a direct call grants no eleventh day, and the counter stays at 10.
    EXPECT_EQ(Value("call DailyBonusManager.ClaimBonusFromAd"), false);
    EXPECT_EQ(Number("DailyClaim"), 10);
    EXPECT_EQ(Owned(), afterClaim);

    OpenMenuAt("2026-12-30T10:00:00");
    // The day after the last reward, the ladder starts again from day 1.
    EXPECT_EQ(Offered(), 1);
}

TEST_F(DailyBonusLadder, AnImpossibleStoredDateCountsAsNeverClaimed) {
    const struct {
        int year, month, day;
    } dates[] = {{2026, 2, 30}, {2026, 13, 1}, {2026, 0, 12}, {2026, 12, -3}, {-40000, 1, 1}};
    for (const auto& date : dates) {
        SCOPED_TRACE(fmt::format("{}-{}-{}", date.year, date.month, date.day));
        // With a valid date of the day before, a stored claim of 4 would lead to day 5; an invalid
        // one makes the ladder start at day 1. The same bad date goes into the Extra preferences,
        // which keep the date of the video claim, so both have to be checked.
        Drive(
            fmt::format("pref DailyClaim 4\npref BonusYear {0}\npref BonusMonth {1}\npref BonusDay {2}\n"
                        "pref BonusYearExtra {0}\npref BonusMonthExtra {1}\npref BonusDayExtra {2}",
                        date.year, date.month, date.day));
        OpenMenuAt("2026-12-29T10:00:00");
        EXPECT_EQ(Offered(), 1);
        ClaimFree();
        EXPECT_EQ(Offered(), 2) << "a video claim never made";
        // The next row writes its dates before OpenMenuAt quits, so the run ends here to keep them
        // out of an open menu.
        Quit();
    }
}

TEST_F(DailyBonusLadder, WaitsForTheFirstMission) {
    options.now = Calendar::Parse("2026-12-29T10:00:00");
    // The same set-up as OpenMenuAt but without FirstPlay, which alone should keep the ladder
    // away. Neither the panel nor the button that opens it may appear, and nothing may be stored.
    Drive("pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\nload 'Menu 1'\nwait 3");
    EXPECT_FALSE(Offers("DailyBonusManager.ClaimBonus"));
    EXPECT_FALSE(Offers("DailyBonusManager.OpenDailyRewardPanel"));
    EXPECT_TRUE(Value("pref DailyClaim").is_null());
}

}  // namespace
}  // namespace korvane
