#include <map>
#include <set>

#include "drive/autoplay/Loadout.h"
#include "platform/core/Calendar.h"
#include "platform/core/Enum.h"
#include "state/tables/MissionDetails.h"
#include "state/tables/WeaponProperties.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

constexpr int kStoryMissions = 42;
constexpr int kMostTries = 5;
constexpr float kLongestFight = 900;  // seconds; a fight still going then is given up and begun again
/// A first try that is left to the enemy: the retry after a loss is played as surely as the win.
const std::set<int> kIdleFirstTries = {6, 17, 30, 39};
/// After these the game is quit and started again, and must come back as it was left.
const std::set<int> kRestartsAfter = {7, 14, 21, 28, 35};

/// A player's whole career, from an empty user folder, by fingers alone: the first-run road, then every story mission
/// in order from the map, shopping with what was earned, retrying after a loss, and quitting now and then.
class Campaign : public DriveTest {
protected:
    Campaign() { options.now = Calendar::Parse("2031-03-14T18:00:00"); }

    void Press(std::string_view what, float wait = 0.5f) { Drive(fmt::format("press '{}'\nwait {}", what, wait)); }
    Json Pref(std::string_view key) { return Value(fmt::format("pref {}", key)); }
    /// An integer preference; one never written counts as 0.
    int Number(std::string_view key) {
        const Json value = Pref(key);
        return value.is_number_integer() ? value.get<int>() : 0;
    }
    int Cash() { return Number("StatstotalCash"); }
    int Level(AllGuns gun) { return Number(fmt::format("WeaponLevel{}", NameOf(gun))); }

    void FirstRunRoad() {
        Drive("boot\nwait 3");
        Press("English");
        Press("Shop", 1.5f);
        for (const std::string_view gun : {"M1911", "Mp5"}) {
            Press(gun, 0.3f);
            Press("ShopManagerNew.ConfirmPurchasePopup", 0.3f);
        }
        ASSERT_EQ(Drive("wait 1\nautoplay 120")["scene"], "Menu 1");
        Drive("wait 1");
        Press("Play", 1);
        ASSERT_EQ(Pref("TutorialComplete"), 1);
    }

    /// Closes what the menu puts up on its own (the daily bonus among them) until its main panel shows.
    void ToTheMainPanel() {
        for (int step = 0; step < 12; ++step) {
            if (Offers("Play") && Offers("Training")) return;
            if (Offers("Claim day")) {
                Press("Claim day", 1);
            } else if (Offers("Close")) {
                Press("Close", 1);
            } else {
                Drive("key Escape down\nkey Escape up\nwait 0.5");
            }
        }
        FAIL() << "the menu's main panel never shows: " << Drive("controls");
    }

    /// The next step of the shopping list, and its price, while the cash covers it.
    std::optional<std::pair<AllGuns, int>> NextPurchase() {
        const int cash = Cash();
        for (const drive::Purchase& step : drive::CampaignShoppingList()) {
            const int level = Level(step.gun);
            if (level >= step.level) continue;
            const auto figures = WeaponProperties::GetInstance().GetWeaponProperties(step.gun);
            const int price = level == 0 ? figures->price : figures->upgradeCost;
            if (price > cash) return std::nullopt;
            return std::pair{step.gun, price};
        }
        return std::nullopt;
    }

    /// Buys what the cash affords, step by step, then puts the best of each hand in it.
    void GoShopping() {
        Press("Shop", 1.5f);
        while (const auto purchase = NextPurchase()) {
            const auto [gun, price] = *purchase;
            const int cash = Cash(), level = Level(gun);
            Press(NameOf(gun), 0.3f);
            Press("ShopManagerNew.ConfirmPurchasePopup", 0.3f);
            Press("ShopManagerNew.Purchase", 0.5f);
            ASSERT_EQ(Level(gun), level + 1) << NameOf(gun);
            ASSERT_EQ(Cash(), cash - price) << NameOf(gun);
            ++figures.purchases;
        }
        // Buying puts a gun in the main hand; the side arm is chosen first, so that choosing the main one swaps
        // nothing back.
        AllGuns primary = AllGuns::Unarmed, secondary = AllGuns::Unarmed;
        for (const drive::Purchase& step : drive::CampaignShoppingList()) {
            if (Level(step.gun) > 0) (step.isPrimary ? primary : secondary) = step.gun;
        }
        Press(NameOf(secondary), 0.3f);
        Press("ShopManagerNew.SelectSecondary", 0.3f);
        Press(NameOf(primary), 0.3f);
        Press("ShopManagerNew.SelectPrimary", 0.3f);
        EXPECT_EQ(Pref("primaryWeaponGun"), static_cast<int>(primary));
        EXPECT_EQ(Pref("secWeaponGun"), static_cast<int>(secondary));
        Press("Back", 1);
    }

    /// From the main panel to the mission's card, which must be open, and on to its briefing.
    void StartFromTheMap(int position) {
        const MissionDetails& catalogue = MissionDetails::GetInstance();
        const int chapter = catalogue.GetMissionChapterAndIndex(position - 1).chapter;
        Press("Play", 1);
        if (Offers("To the chapters")) Press("To the chapters", 1);
        Press(fmt::format("Chapter {}", chapter + 1), 1);
        const std::string card = fmt::format("Mission {}", position);
        ASSERT_FALSE(IsLocked(card)) << card << " is still locked";
        Press(card, 2.5f);
        AwaitBriefing(position);
    }

    void AwaitBriefing(int position) {
        for (int seconds = 0; seconds < 40 && !Offers("Start"); ++seconds) Drive("wait 1");
        ASSERT_TRUE(Offers("Start")) << "no briefing for mission " << position << ": " << Drive("controls");
        ASSERT_EQ(Pref("currentLevel"), position);
    }

    bool IsLocked(const std::string& card) {
        const Json cards = Drive("objects MissionScrollItem")["objects"];
        for (const Json& found : cards) {
            const std::string path = found["path"];
            if (path.ends_with("/" + card)) return Value(fmt::format("get '{}:MissionScrollItem'", path))["locked"];
        }
        ADD_FAILURE() << "there is no card " << card;
        return true;
    }

    /// Plays the mission from its briefing until it is won, retrying as often as it takes.
    void WinFromTheBriefing(int position) {
        for (int tries = 1;; ++tries) {
            ASSERT_LE(tries, kMostTries) << "mission " << position << " is lost every time";
            Press("Start");
            const bool idles = tries == 1 && kIdleFirstTries.contains(position);
            const Json outcome = Drive(fmt::format("{} {}", idles ? "idle" : "autoplay", kLongestFight));
            figures.log += fmt::format("{}: {} in {} s\n", position, outcome["result"].get<std::string>(),
                                       outcome["seconds"].get<int>());
            if (outcome["result"] == "SUCCESS") {
                if (tries == 1) ++figures.wonFirstTime;
                Drive("wait 6");
                return;
            }
            ++figures.retries;
            if (outcome["result"] == "RUNNING") {
                ++figures.givenUp;
                Press("Pause", 1);
            } else {
                Drive("wait 6");
            }
            EXPECT_FALSE(idles && outcome["result"] != "FAILED") << "an idle player is not beaten in " << position;
            Press("Retry", 1);
            AwaitBriefing(position);
        }
    }

    /// Everything that a restart must keep.
    std::map<std::string, Json> Progress() {
        std::map<std::string, Json> kept;
        for (const std::string_view key : {"StatstotalCash", "StatstotalMedals", "MissionsCompleted",
                                           "primaryWeaponGun", "secWeaponGun", "Grenades", "HasArmor"}) {
            kept[std::string(key)] = Pref(key);
        }
        for (const drive::Purchase& step : drive::CampaignShoppingList()) {
            const std::string gun(NameOf(step.gun));
            kept["WeaponPurchased" + gun] = Pref("WeaponPurchased" + gun);
            kept["WeaponLevel" + gun] = Pref("WeaponLevel" + gun);
        }
        for (int position = 1; position <= kStoryMissions; ++position) {
            kept[fmt::format("rewardsHeroic{}", position)] = Pref(fmt::format("rewardsHeroic{}", position));
            kept[fmt::format("MissionUnlockedNumber{}", position)] =
                Pref(fmt::format("MissionUnlockedNumber{}", position));
        }
        return kept;
    }

    void RestartTheGame() {
        const std::map<std::string, Json> before = Progress();
        Quit();
        Drive("boot\nwait 3");
        EXPECT_EQ(Progress(), before);
        ++figures.restarts;
    }

    struct {
        int wonFirstTime = 0;
        int retries = 0;
        int givenUp = 0;
        int restarts = 0;
        int purchases = 0;
        std::string log;
    } figures;
};

TEST_F(Campaign, FromAnEmptyFolderThroughEveryStoryMissionToEveryChapterOpen) {
    FirstRunRoad();
    Press("Mission 1", 2.5f);
    AwaitBriefing(1);

    for (int position = 1; position <= kStoryMissions; ++position) {
        SCOPED_TRACE(fmt::format("mission {}", position));
        WinFromTheBriefing(position);
        if (HasFatalFailure()) return;
        ASSERT_GE(Pref("MissionsCompleted"), std::min(position, 26));
        if (position == kStoryMissions) break;

        // Straight on while nothing is to be had, through the menu and the shop when something is.
        const bool restarts = kRestartsAfter.contains(position);
        const bool shops = NextPurchase().has_value();
        if (!restarts && !shops) {
            Press("Next", 2.5f);
            AwaitBriefing(position + 1);
            continue;
        }
        Press("Menu", 2);
        if (restarts) RestartTheGame();
        ToTheMainPanel();
        if (NextPurchase()) GoShopping();
        ToTheMainPanel();
        StartFromTheMap(position + 1);
        if (HasFatalFailure()) return;
    }

    // Back in the menu every chapter is open, the endless one too, and every card on them.
    Press("Menu", 2);
    ToTheMainPanel();
    Press("Play", 1);
    if (Offers("To the chapters")) Press("To the chapters", 1);
    const int chapters = MissionDetails::GetInstance().totalChapters;
    for (int chapter = 0; chapter < chapters; ++chapter) {
        EXPECT_FALSE(Value(fmt::format("call LevelManager.ChapterCheckLockedWarning {}", chapter)))
            << "chapter " << chapter + 1;
    }
    const Json cards = Drive("objects MissionScrollItem")["objects"];
    for (const Json& card : cards) {
        EXPECT_FALSE(Value(fmt::format("get '{}:MissionScrollItem'", card["path"].get<std::string>()))["locked"])
            << card["path"];
    }
    EXPECT_EQ(Drive("stats")["faults"], 0);
    RecordProperty("wonFirstTime", figures.wonFirstTime);
    RecordProperty("retries", figures.retries);
    RecordProperty("restarts", figures.restarts);
    RecordProperty("cash", Cash());
    fmt::print("Won first time {}, retries {} ({} given up), restarts {}, purchases {}, cash at the end {}\n{}",
               figures.wonFirstTime, figures.retries, figures.givenUp, figures.restarts, figures.purchases, Cash(),
               figures.log);
}

}  // namespace
}  // namespace korvane
