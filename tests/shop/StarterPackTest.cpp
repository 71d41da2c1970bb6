/*
 * Checks the limited starter offer from its date arithmetic up to its behaviour in the menu. The
 * first tests cover the pure parts: the stored form of the deadline, the adding of spans and the
 * countdown. The StarterPack fixture then restarts the program at chosen moments, with the
 * preferences carrying the deadline and the end of the offer from one visit to the next. Expiry
 * and the Close button end the offer for good, while the back key and a received pack leave it in
 * the menu.
 */
#include "platform/core/Calendar.h"
#include "shop/starterpack/ExpiryText.h"
#include "shop/starterpack/StarterPackManager.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

// Dereferences the result unchecked, so it may be given valid date texts only.
DateTime At(std::string_view text) { return *Calendar::Parse(text); }

TEST(StarterPackDeadline, IsStoredInOneFormForEveryLocale) {
    EXPECT_EQ(ExpiryText(At("2027-01-01T09:05:03")), "01/01/2027 09:05:03");
    EXPECT_EQ(ParseExpiryText("01/01/2027 09:05:03"), At("2027-01-01T09:05:03"));
    EXPECT_EQ(ParseExpiryText("02/29/2028 23:59:59"), At("2028-02-29T23:59:59"));
    // The form is strict in width, separators and range: two digits for month, day and hour, no
    // sign, nothing after the seconds, and only days that exist, so 29 February passes in 2028 but
    // not in 2027.
    for (const char* unreadable : {"", "1/1/2027 09:05:03", "01.01.2027 09:05:03", "2027-01-01T09:05:03",
                                   "13/01/2027 09:05:03", "02/29/2027 10:00:00", "01/01/2027 24:00:00",
                                   "01/01/2027 09:05:03 PM", "01/01/2027 9:05:03", "+1/01/2027 09:05:03"}) {
        EXPECT_FALSE(ParseExpiryText(unreadable)) << unreadable;
    }
}

TEST(StarterPackDeadline, SpansAddCalendarMonthsWhole) {
    using enum StarterPackManager::TimeToAdd;
    const DateTime start = At("2027-01-31T10:00:00");
    const struct {
        StarterPackManager::TimeToAdd unit;
        float amount;
        const char* deadline;
    } spans[] = {
        {seconds, 90, "2027-01-31T10:01:30"}, {minutes, 1.5f, "2027-01-31T10:01:30"},
        {hours, 14, "2027-02-01T00:00:00"},   {days, 3, "2027-02-03T10:00:00"},
        {days, 0.5f, "2027-01-31T22:00:00"},  {months, 1.9f, "2027-02-28T10:00:00"},
        {months, 13, "2028-02-29T10:00:00"},
    };
    for (const auto& span : spans) {
        EXPECT_EQ(StarterPackManager::Add(start, span.unit, span.amount), At(span.deadline)) << span.deadline;
    }
}

TEST(StarterPackDeadline, CountsDownInWholeSeconds) {
    const DateTime deadline = At("2027-01-04T10:00:00");
    const struct {
        const char *now, *button, *dialogue;
    } moments[] = {
        {"2027-01-01T10:00:00", "3 Days 00:00:00", "03:00:00:00"},
        {"2027-01-01T10:00:01", "2 Days 23:59:59", "02:23:59:59"},
        {"2027-01-04T05:00:00", "0 Days 05:00:00", "00:05:00:00"},
        {"2027-01-04T11:00:00", "0 Days 00:00:00", "00:00:00:00"},
    };
    for (const auto& moment : moments) {
        const Countdown left = CountdownTo(deadline, At(moment.now));
        EXPECT_EQ(left.button, moment.button);
        EXPECT_EQ(left.dialogue, moment.dialogue);
    }
}

class StarterPack : public DriveTest {
protected:
    void OpenMenuAt(std::string_view when) {
        // Quit comes first, so that the new clock applies from the start of the next run; the
        // preferences from the earlier visit remain.
        Quit();
        options.now = Calendar::Parse(when);
        Drive("pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\nload 'Menu 1'\nwait 0.2");
    }

    bool OffersPack() { return Offers("StarterPackManager.starterBtnClick"); }

    // The whole answer as one string is enough for a search by substring, whichever label holds
    // the text.
    std::string Shown() { return Drive("texts").dump(); }
};

TEST_F(StarterPack, LastsThreeDaysFromTheFirstVisitAndNeverReturns) {
    OpenMenuAt("2026-12-31T18:30:00");
    EXPECT_EQ(Value("pref ExpiryDate"), "01/03/2027 18:30:00");
    EXPECT_THAT(Shown(), testing::HasSubstr("2 Days 23:59:59"));
    Drive("press StarterPackManager.starterBtnClick\nwait 0.5");
    // The last digit is left out because the dialogue has been running for part of a second or
    // more, so the exact second is not fixed.
    EXPECT_THAT(Shown(), testing::HasSubstr("02:23:59:5"));

    OpenMenuAt("2027-01-03T13:30:00");
    EXPECT_TRUE(OffersPack());
    EXPECT_THAT(Shown(), testing::HasSubstr("0 Days 04:59:5"));

    // Two seconds before the end the offer still stands; the waits of 0.2 and 2.1 seconds carry
    // the clock past the deadline while the menu is open.
    OpenMenuAt("2027-01-03T18:29:58");
    EXPECT_TRUE(OffersPack());
    Drive("wait 2.1");
    EXPECT_FALSE(OffersPack());
    EXPECT_EQ(Value("pref StarterPack"), 1);

    OpenMenuAt("2027-01-04T09:00:00");
    EXPECT_FALSE(OffersPack());
    // The end is remembered as a flag and not worked out from the clock, so an earlier date does
    // not revive the offer.
    OpenMenuAt("2026-12-31T18:30:00");
    EXPECT_FALSE(OffersPack()) << "putting the clock back brings nothing back";
}

TEST_F(StarterPack, OneVideoGivesThePackOnce) {
    OpenMenuAt("2026-12-29T10:00:00");
    const auto number = [&](std::string_view key) {
        const Json value = Value(fmt::format("pref {}", key));
        // A preference that was never written reads as null, which counts as zero here.
        return value.is_null() ? 0 : value.get<int>();
    };
    // The reward is checked as a difference, because a new player may already own some of these
    // goods.
    const int medals = number("StatstotalMedals"), grenades = number("Grenades"), armour = number("HasArmor");
    Drive("ads Rewarded Finished\nads RewardedZone Finished\npress StarterPackManager.starterBtnClick\nwait 0.5");
    Drive("press StarterPackManager.WatchVideo\nwait 1.5");
    EXPECT_EQ(number("StatstotalMedals"), medals + 150);
    EXPECT_EQ(number("Grenades"), grenades + 3);
    EXPECT_EQ(number("HasArmor"), armour + 3);
    EXPECT_EQ(number("WeaponPurchasedM1911S"), 1);
    EXPECT_EQ(number("WeaponLevelM1911S"), 1);
    EXPECT_FALSE(Offers("StarterPackManager.WatchVideo"));
    // A second claim is refused with false, and the medals below must not rise again.
    EXPECT_EQ(Value("call StarterPackManager.StarterPackReward"), false);
    EXPECT_EQ(number("StatstotalMedals"), medals + 150);

    OpenMenuAt("2026-12-30T10:00:00");
    Drive("press StarterPackManager.starterBtnClick\nwait 0.5");
    EXPECT_FALSE(Offers("StarterPackManager.WatchVideo"));
    EXPECT_THAT(Shown(), testing::HasSubstr("Pack received"));
    EXPECT_TRUE(OffersPack()) << "the offer stays until its deadline";
}

TEST_F(StarterPack, EndsForGoodWhenDeclined) {
    OpenMenuAt("2026-12-29T10:00:00");
    Drive("press StarterPackManager.starterBtnClick\nwait 0.5\npress StarterPackManager.Close\nwait 0.2");
    EXPECT_FALSE(OffersPack());
    // The hour between the visits shows that a new deadline is stored, three days after 11:00,
    // while the offer remains closed.
    OpenMenuAt("2026-12-29T11:00:00");
    EXPECT_FALSE(OffersPack());
    EXPECT_EQ(Value("pref ExpiryDate"), "01/01/2027 11:00:00") << "a fresh deadline, for an offer that stays over";
}

TEST_F(StarterPack, StaysAwayForTheVisitThatRunsTheShopTutorial) {
    options.now = Calendar::Parse("2026-12-29T10:00:00");
    Drive("pref firstTimeLanguage 1\npref ShopTutorial 0\nload 'Menu 1'\nwait 0.2");
    EXPECT_FALSE(OffersPack());
    // Ending the tutorial within the same visit is not enough; the offer waits for the next
    // opening of the menu.
    Drive("set ShopManagerNew.tutorialState shop_closed\nwait 0.5");
    EXPECT_FALSE(OffersPack());
    OpenMenuAt("2026-12-29T10:10:00");
    EXPECT_TRUE(OffersPack());
}

TEST_F(StarterPack, TheBackKeyClosesTheDialogue) {
    OpenMenuAt("2026-12-29T10:00:00");
    Drive("press StarterPackManager.starterBtnClick\nwait 0.5\nkey Escape down\nkey Escape up\nwait 0.5");
    EXPECT_FALSE(Offers("StarterPackManager.WatchVideo"));
    // Closing with the back key is no refusal, in contrast to the Close button.
    EXPECT_TRUE(OffersPack());
}

TEST_F(StarterPack, AnUnreadableDeadlineHidesTheOffer) {
    for (const char* stored : {"29.12.2026 10:00:00", "12/29/2026 10:00", "", "02/30/2027 10:00:00"}) {
        SCOPED_TRACE(stored);
        // The offer is marked as not over, so nothing but the stored deadline can hide it. It is
        // written before OpenMenuAt, whose restart then has to read it.
        Drive(fmt::format("pref StarterPackTime 1\npref StarterPack 0\npref ExpiryDate '{}'", stored));
        OpenMenuAt("2026-12-29T10:00:00");
        EXPECT_FALSE(OffersPack());
        Quit();
    }
}

}  // namespace
}  // namespace korvane
