/*
 * Checks the state shared by the menu and the missions: saved guns, scene and bundle choice, star
 * totals and translated texts. The common rule is a fallback in place of a failure, so an unknown
 * gun, mission, slot or term still gives a usable answer. Since a missing translation therefore
 * causes no error, the last test finds it through the log.
 */
#include "state/GameState.h"

#include "mission/objectives/ObjectiveTexts.h"
#include "mission/screen/GUIManagerInGame.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/text/Localisation.h"
#include "state/Prefs.h"
#include "state/StatePorts.h"
#include "state/tables/MissionDetails.h"
#include "support/EngineTest.h"

namespace korvane {
namespace {

using TheGameState = EngineTest;

TEST_F(TheGameState, EquipsTheSavedGunsUnlessTheyAreNoGuns) {
    kPrimaryWeaponGun.Set(static_cast<int>(AllGuns::AK47));
    // 999 matches no gun, so the secondary falls back to the M1911.
    kSecWeaponGun.Set(999);
    EXPECT_EQ(GameState::GetInstance().primaryWeapon, AllGuns::AK47);
    EXPECT_EQ(GameState::GetInstance().secondaryWeapon, AllGuns::M1911);
}

TEST_F(TheGameState, FallsBackForUnknownMissionsAndSlots) {
    for (const int mission : {-1, 0, 48}) EXPECT_EQ(GameState::SceneName(mission), "GamePlay4");
    EXPECT_EQ(GameState::SceneName(43), "Endless");
    EXPECT_EQ(ResourceBundleGroup(45), 0);
    EXPECT_EQ(ResourceBundleGroup(24), kBundleGroups - 1);
    EXPECT_EQ(SceneBundleGroup(24), 2);
    // Slots 0 to 10 must survive the trip to a gun and back; beyond them a slot gives the M1911,
    // and a gun without a slot gives 0.
    for (int slot = 0; slot <= 10; ++slot) EXPECT_EQ(GameState::GetIndex(GameState::GetGun(slot)), slot);
    EXPECT_EQ(GameState::GetGun(11), AllGuns::M1911);
    EXPECT_EQ(GameState::GetIndex(AllGuns::Knife), 0);
}

TEST_F(TheGameState, SumsTheStarsOfTheCurrentModeOnly) {
    GameState& state = GameState::GetInstance();
    // Numbers 1 and 50 count but 51 does not, so Heroic gives 3 + 3 = 6.
    for (const char* key : {"rewardsHeroic1", "rewardsHeroic50", "rewardsHeroic51", "rewardsLegendary2"})
        Pref<int>(key).Set(3);
    EXPECT_EQ(state.GetTotalStarsForCurrentMode(), 6);
    state.currentGameMode = GameMode::Legendary;
    EXPECT_EQ(state.GetTotalStarsForCurrentMode(), 3);

    // The text from the port is read as a number, added to the 3 Legendary stars and also saved.
    StatePorts::Instance().additionalStarsText = [] { return "40"; };
    EXPECT_EQ(state.GetTotalStarsForCurrentMode(), 43);
    EXPECT_EQ(kAdditionalStarsField.Get(), "40");
}

TEST(TextLookup, IgnoresDotsAndCaseAndNeverFails) {
    // The rows cover two terms that become equal without dots and case, where the first wins, then
    // an empty first field and a missing Term, which both make the lookup return the term itself.
    // English returns the term without its dots, not the cell, while an absent language returns it
    // unchanged.
    const LocalisationTable table(
        ZUV_CSVReader::Parse("English,French,Term\n"
                             "x,\"Vu, dégagez\",Spotted. Clear area!\n"
                             "x,Second,spotted clear area!\n"
                             ",Sauté,Skipped\n"
                             "Short,Court\n"));
    const struct {
        const char *term, *language, *text;
    } cases[] = {
        {"Spotted. Clear area!", "English", "Spotted Clear area!"},
        {"spotted clear area!", "French", "Vu, dégagez"},
        {"Spotted. Clear area!", "German", "Spotted. Clear area!"},
        {"Not there.", "English", "Not there."},
        {"Skipped", "French", "Skipped"},
        {"Short", "French", "Short"},
        {"", "French", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(table.Lookup(c.term, c.language), c.text);
}

TEST_F(TheGameState, HasEveryLanguageOfEveryMissionsTitleStoryObjectivesAndTips) {
    std::vector<std::string> texts(GUIManagerInGame::Hints().begin(), GUIManagerInGame::Hints().end());
    for (const auto& [mission, name] : EnumEntries<AllMissions>()) {
        for (const std::string_view objective : ObjectivesOf(mission)) texts.emplace_back(objective);
    }
    for (const MissionDetails::Mission& mission : MissionDetails::GetInstance().missionsList) {
        texts.push_back(mission.title);
        texts.push_back(mission.description);
    }
    // Throws away older lines, so that a miss found below comes from these lookups.
    Log::TakeRecent();
    for (const std::string_view language : kLanguages) {
        for (const std::string& text : texts) GameState::GetInstance().GetLocalizedString(text, language);
    }
    for (const std::string& line : Log::TakeRecent()) {
        EXPECT_FALSE(Contains(line, "NOT FOUND") || Contains(line, "not found")) << line;
    }
}

}  // namespace
}  // namespace korvane
