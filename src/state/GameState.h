#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/List.h"
#include "state/Identifiers.h"
#include "state/MissionFacts.h"
#include "state/localisation/LocalisationTable.h"
#include "state/tables/LevelConfiguration.h"

namespace korvane {

/// What is being played: the mode, the mission and the guns. It outlives every scene, so it is how the menu and a
/// mission hand things to each other.
class GameState {
public:
    /// The first call also reads the data tables and starts the other long-lived singletons.
    static GameState& GetInstance();

    static constexpr int medalsRewardAmount = 2;  ///< for a rewarded video
    static constexpr int cashRewardAmount = 15;
    static constexpr int totalMissionsHeroic = 50;  ///< catalogue positions that the first mode reserves
    static constexpr int lastMission = kLastStoryMission;

    GameMode currentGameMode = GameMode::Heroic;
    AllMissions currentMission = k_CompoundNight_Documents;
    std::string currentMissionTitle = "not available";
    bool isInTutorial = false;
    bool shouldFinishLevel = false;  ///< a mission's script declared its goal reached
    bool enablePlayer = true;        ///< cleared as the office's second floor and the city and night port stands begin
    bool openMissionScreen = false;

    AllGuns currentWeapon = AllGuns::Knife;  ///< in the player's hands
    AllGuns primaryWeapon = AllGuns::Mp5;
    AllGuns secondaryWeapon = AllGuns::M1911;
    AllGuns tertiaryWeapon = AllGuns::Sniper_2;  ///< lent by some missions
    AllGuns jeepWeapon = AllGuns::AK47_2;
    List<AllGuns> playerWeaponsInInventory;  ///< all carried while `showAllWeapons` is set
    bool showAllWeapons = false;
    bool shouldAllowWeaponSwitch = true;

    std::string googlePlayURL;
    std::string appleAppStoreURL;
    std::string otherURL;
    std::string supportEmail;

    LevelConfiguration allGamesConfiguration;
    LocalisationTable allLocalizationData;

    static std::string SceneName(int missionNum);
    const std::string& MissionName() const { return currentMissionTitle; }
    bool IsNightMission() const;
    bool IsHostageMission() const;
    bool IsHostageStealthMission() const;
    /// Whether the running mission has a countdown that the player could extend.
    bool TimerAvailable() const;
    int GetTotalStarsForCurrentMode() const;

    /// The guns by slot of the older loadout screen. An unknown slot is the first gun, an unknown gun the first slot.
    static AllGuns GetGun(int index);
    static int GetIndex(AllGuns gun);
    bool CurrentWeaponIsSniper() const;
    bool AutoFireValid() const;

    /// Null when the level configuration has no such story mission.
    const LevelData* GetLevelData(AllMissions mission) const;
    const LevelData* GetLevelDataTutorial() const { return GetLevelData(k_Tutorial); }
    /// Empty when the mission is not endless.
    const std::vector<SectorData>& GetEndlessData(AllMissions mission) const;

    /// See `LocalisationTable::Lookup`, and `Translate` for the current language.
    std::string GetLocalizedString(std::string_view termFromCode, std::string_view language) const;

    /// Every mission ships with the game.
    static bool CheckIsGameDownloaded(int /*missionNum*/) { return true; }
    /// The versions of a mission's two downloadable bundles, as 32 hexadecimal digits.
    static std::string ResourcesHash(int missionNum);
    static std::string SceneHash(int missionNum);

private:
    void Create();
    void LoadGameConfigurations();
    void SelectWeapons();

    bool created = false;
};

}  // namespace korvane
