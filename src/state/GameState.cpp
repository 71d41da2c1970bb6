/*
 * Creates the one game state on first use and answers questions about the mission, guns, stars and
 * texts from it. Creation copies the settings, loads the configuration and localisation tables,
 * picks the saved guns and then starts the other singletons. Mission questions go by number to
 * `FactsOfMission`, while bundle versions first turn the number into a group. The countdown and
 * the extra stars come from callbacks in `ports`.
 */
#include "state/GameState.h"

#include <algorithm>

#include "platform/core/Global.h"
#include "platform/core/Strings.h"
#include "platform/storage/PropertyList.h"
#include "platform/storage/Settings.h"
#include "state/Prefs.h"
#include "state/StatePorts.h"
#include "state/localisation/ZUV_CSVReader.h"
#include "state/tables/MissionDetails.h"
#include "state/tables/WeaponProperties.h"

namespace korvane {
namespace {

using enum AllGuns;

// An array position is the slot number of `GetGun` and `GetIndex`: Mp5 is 1 and Sniper_1 is 7.
// Reordering the array renumbers the slots.
constexpr AllGuns kLoadoutSlots[] = {M1911,  Mp5,      AK47,      Shotgun, M4,      Sniper,
                                     AK47_2, Sniper_1, Shotgun_1, M4_3,    Sniper_2};

Global<GameState> instance;
Global<StatePorts> ports;

// A stored number is cast only when it lies from 0 to `kGunCount` - 1. For -1 or `kGunCount` the
// caller's fallback stands, which in `SelectWeapons` is the gun that the member already holds.
AllGuns SavedGun(const Pref<int>& pref, AllGuns fallback) {
    const int saved = pref.Get();
    return saved >= 0 && saved < kGunCount ? static_cast<AllGuns>(saved) : fallback;
}

// The group is an index into the array named `kind`, so the order of that array has to follow the
// group tables in MissionFacts.cpp.
std::string BundleVersion(std::string_view kind, int group) {
    return plist::Array(LoadPropertyList("Plists/BundleVersions"), kind).at(group);
}

}  // namespace

StatePorts& StatePorts::Instance() { return *ports; }

GameState& GameState::GetInstance() {
    GameState& state = *instance;
    // A nested call made during `Create` gets the state as far as it is filled: from
    // `startAnalytics` on, the links, tables and saved guns are in place.
    if (!state.created) state.Create();
    return state;
}

void GameState::Create() {
    created = true;  // first, as the singletons started below ask for the game state themselves
    googlePlayURL = Settings::Text("links.androidStore");
    appleAppStoreURL = Settings::Text("links.iosStore");
    otherURL = Settings::Text("links.otherStore");
    supportEmail = Settings::Text("links.supportEmail");
    LoadGameConfigurations();
    SelectWeapons();
    ports->startAnalytics();
    WeaponProperties::GetInstance();
    MissionDetails::GetInstance();
    ports->startLongLivedServices();
}

void GameState::LoadGameConfigurations() {
    allGamesConfiguration = LevelConfiguration(LoadPropertyList("Plists/GameConfigurations"));
    allLocalizationData = LocalisationTable(ZUV_CSVReader::Read("KORVANELocalizationFile"));
}

void GameState::SelectWeapons() {
    primaryWeapon = SavedGun(kPrimaryWeaponGun, primaryWeapon);
    secondaryWeapon = SavedGun(kSecWeaponGun, secondaryWeapon);
    playerWeaponsInInventory.assign(std::begin(kLoadoutSlots), std::end(kLoadoutSlots));
    // Orders the copy by enum value and leaves `kLoadoutSlots` alone, so a position in the
    // inventory need not be a slot number.
    std::ranges::sort(playerWeaponsInInventory);
}

std::string GameState::SceneName(int missionNum) { return std::string(FactsOfMission(missionNum).scene); }

bool GameState::IsNightMission() const { return FactsOfMission(currentMission).Has(MissionFacts::kNight); }

bool GameState::IsHostageMission() const { return FactsOfMission(currentMission).Has(MissionFacts::kHostage); }

bool GameState::IsHostageStealthMission() const { return FactsOfMission(currentMission).Has(MissionFacts::kStealth); }

bool GameState::TimerAvailable() const { return ports->countdownIsActive(); }

// Sums the best stars of positions 1 to 50 in the current mode, then adds the debug text if it
// parses as a number: 150 earned and "10" typed give 160.
int GameState::GetTotalStarsForCurrentMode() const {
    int stars = 0;
    for (int position = 1; position <= totalMissionsHeroic; ++position) {
        stars = SaturatingAdd(stars, kRewards(currentGameMode, position).Get());
    }
    const std::string additionalText = ports->additionalStarsText();
    const std::optional<int> additional = ParseInt(additionalText);
    if (!additional) return stars;
    // The text is stored as typed, and only after it has parsed; other text leaves the preference
    // untouched.
    kAdditionalStarsField.Set(additionalText);
    return SaturatingAdd(stars, *additional);
}

AllGuns GameState::GetGun(int index) {
    return kLoadoutSlots[index >= 0 && index < std::ssize(kLoadoutSlots) ? index : 0];
}

// A result of 0 means either M1911 or a gun without a slot, such as Knife.
int GameState::GetIndex(AllGuns gun) {
    const auto slot = std::ranges::find(kLoadoutSlots, gun);
    return slot == std::end(kLoadoutSlots) ? 0 : static_cast<int>(slot - kLoadoutSlots);
}

bool GameState::CurrentWeaponIsSniper() const {
    return currentWeapon == Sniper || currentWeapon == Sniper_1 || currentWeapon == Sniper_2;
}

bool GameState::AutoFireValid() const { return currentWeapon != Knife && !CurrentWeaponIsSniper(); }

const LevelData* GameState::GetLevelData(AllMissions mission) const { return allGamesConfiguration.FindLevel(mission); }

const std::vector<SectorData>& GameState::GetEndlessData(AllMissions mission) const {
    return allGamesConfiguration.SectorsOf(mission);
}

std::string GameState::GetLocalizedString(std::string_view termFromCode, std::string_view language) const {
    return allLocalizationData.Lookup(termFromCode, language);
}

// Resources and scenes are grouped differently, so the two versions of a mission can come from
// different positions: mission 24 reads entry 6 here but entry 2 in `SceneHash`.
std::string GameState::ResourcesHash(int missionNum) {
    return BundleVersion("Resources", ResourceBundleGroup(missionNum));
}

std::string GameState::SceneHash(int missionNum) { return BundleVersion("Scenes", SceneBundleGroup(missionNum)); }

}  // namespace korvane
