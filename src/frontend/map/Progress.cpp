/*
 * Decides which missions the player may open and which comes next, from the catalogue, the saved
 * progress and what the build contains. Each answer is worked out anew from the preferences and
 * the game state, so nothing here needs refreshing after a change. The first chapter's progress is
 * one saved count, while the second keeps a flag for each card. Cards that are not installed are
 * stepped over, both in reading progress and in granting it.
 */
#include "frontend/map/Progress.h"

#include "frontend/FrontEnd.h"
#include "platform/scene/Scenes.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/tables/MissionDetails.h"

namespace korvane {
namespace {

const MissionDetails& Catalogue() { return MissionDetails::GetInstance(); }

int CardCount(int chapter) { return static_cast<int>(Catalogue().chaptersList[chapter].size()); }

bool IsCardInstalled(int chapter, int index) {
    return IsMissionInstalled(Catalogue().chaptersList[chapter][index].enumValue);
}

// Returns the card count when nothing from index onwards is installed, so callers must check
// before using the result as an index.
int FirstInstalledFrom(int chapter, int index) {
    while (index < CardCount(chapter) && !IsCardInstalled(chapter, index)) ++index;
    return index;
}

bool IsReached(int chapter, int index) {
    if (index == 0 || chapter == kEndlessChapter) return true;
    const bool earned = chapter == 0 ? index <= kMissionsCompleted.Get()
                                     : kMissionUnlockedNumber(Catalogue().GetSequenceNumber(chapter, index)).Get() == 1;
    // A card that is not installed passes its own reach on to the next. With 3 completed in
    // chapter 0, card 3 is reached; if it is not installed, card 4 is reached as well.
    return earned || (!IsCardInstalled(chapter, index - 1) && IsReached(chapter, index - 1));
}

/// The flag that winning card `index` of the second chapter sets.
Pref<int> WonFlag(int index) { return kMissionUnlockedNumber(CardCount(0) + 1 + index); }

bool HasSceneToItself(int missionNum) {
    const auto sharesIt = [&](const MissionDetails::Mission& other) {
        return FactsOfMission(other.enumValue).scene == FactsOfMission(missionNum).scene;
    };
    // The mission itself is in the list and matches, so a count of 1 means that no other shares
    // the scene.
    return std::ranges::count_if(Catalogue().missionsList, sharesIt) == 1;
}

}  // namespace

bool IsMissionInstalled(int missionNum) {
    if (missionNum == k_Tutorial) return Scenes::Exists(kTrainingScene);
    const GameState& state = GameState::GetInstance();
    const auto mission = static_cast<AllMissions>(missionNum);
    const LevelData* level = state.GetLevelData(mission);
    const bool hasEnemies = (level && !level->waves.empty()) || !state.GetEndlessData(mission).empty();
    // A mission without enemies in the tables still counts if no other mission uses its scene.
    return (hasEnemies || HasSceneToItself(missionNum)) && Scenes::Exists(GameState::SceneName(missionNum));
}

int OpeningPosition() {
    const auto& missions = Catalogue().missionsList;
    const auto first = std::ranges::find_if(
        missions, [](const MissionDetails::Mission& mission) { return IsMissionInstalled(mission.enumValue); });
    // Falls back to position 1 when no mission is installed; otherwise index 2 gives position 3.
    return first == missions.end() ? 1 : static_cast<int>(first - missions.begin()) + 1;
}

int StarTotal() { return GameState::GetInstance().GetTotalStarsForCurrentMode(); }

int StarsToOpen(int chapter) { return Catalogue().starsQualificationsList[chapter]; }

int BestStars(int chapter, int index) {
    return kRewards(GameState::GetInstance().currentGameMode, Catalogue().GetSequenceNumber(chapter, index) + 1).Get();
}

bool IsCardOpen(int chapter, int index) {
    return (chapter == 0 || !IsStarLocked(chapter)) && IsReached(chapter, index) && IsCardInstalled(chapter, index);
}

int CurrentCard(int chapter) {
    const int count = CardCount(chapter);
    int card = chapter == 0 ? kMissionsCompleted.GetOr(1) : 0;
    for (int i = 0; chapter != 0 && i < count; ++i) card += WonFlag(i).Get() != 0;
    // A finished chapter stays on its last card: 10 completed of 10 cards gives 9.
    card = std::clamp(card, 0, count - 1);
    const int installed = FirstInstalledFrom(chapter, card);
    // With nothing installed from here on, the card stays where the progress put it.
    return installed < count ? installed : card;
}

void UnlockNextMission(int chapter) {
    if (IsStarLocked(chapter)) return;
    // Outside heroic mode just one counter rises, whichever chapter is given.
    if (GameState::GetInstance().currentGameMode != GameMode::Heroic) {
        kMissionsCompletedLegendary.Add(1);
    } else if (chapter == 0) {
        // The count moves past cards that are not installed: with 3 completed and card 3 absent,
        // the next is card 4 and 5 is stored. A negative count is raised to 0 first, since it
        // serves as an index.
        kMissionsCompleted.Set(SaturatingAdd(FirstInstalledFrom(0, std::max(kMissionsCompleted.Get(), 0)), 1));
    } else {
        // Sets the first flag that is still clear; when all are set, nothing changes.
        int index = 0;
        while (index < CardCount(chapter) && WonFlag(index).Get() != 0) ++index;
        if (index < CardCount(chapter)) WonFlag(index).Set(1);
    }
    SavePreferences();
}

}  // namespace korvane
