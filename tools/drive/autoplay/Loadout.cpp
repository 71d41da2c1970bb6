/*
 * Works out the cash that a player would have earned before a mission and spends it down the
 * shopping list, storing the levels and the guns in hand. The cash is counted afresh at each call,
 * but levels that are already stored are passed over without charge.
 */
#include "drive/autoplay/Loadout.h"

#include "mission/screen/Bookkeeping.h"
#include "state/GameState.h"
#include "state/MissionFacts.h"
#include "state/Prefs.h"
#include "state/tables/WeaponProperties.h"

namespace korvane::drive {
namespace {

constexpr int kStartingCash = 350;
constexpr int kMissionsBeforeEndless = 8;

constexpr Purchase kShoppingList[] = {
    {AllGuns::M1911, 1, false},  {AllGuns::Mp5, 4, true},  {AllGuns::M1911S, 1, false}, {AllGuns::AK47, 3, true},
    {AllGuns::M1911S, 3, false}, {AllGuns::AK47, 5, true}, {AllGuns::M1911S, 5, false}, {AllGuns::M4, 5, true},
};

}  // namespace

std::span<const Purchase> CampaignShoppingList() { return kShoppingList; }

void EquipWhatTheCampaignHasPaidFor(int mission) {
    int cash = kStartingCash;
    // Before mission 3 the wins at positions 1 and 2 count; an endless mission counts as eight
    // wins.
    const int won = IsEndlessMission(mission) ? kMissionsBeforeEndless : mission - 1;
    for (int position = 1; position <= won; ++position) cash += CashForWinning(position);

    GameState& state = GameState::GetInstance();
    for (const auto& [gun, level, isPrimary] : kShoppingList) {
        const auto figures = WeaponProperties::GetInstance().GetWeaponProperties(gun);
        while (kWeaponLevel(gun).Get() < level) {
            // The first level costs the price and each later one the upgrade: level 4 from nothing
            // is one price and three upgrades.
            cash -= kWeaponLevel(gun).Get() == 0 ? figures->price : figures->upgradeCost;
            // Leaving before anything is stored keeps the step that is too dear out of the prefs,
            // and nothing cheaper further down is tried.
            if (cash < 0) return;
            kWeaponPurchased(gun).Set(1);
            kWeaponLevel(gun).Add(1);
            (isPrimary ? state.primaryWeapon : state.secondaryWeapon) = gun;
            (isPrimary ? kPrimaryWeaponGun : kSecWeaponGun).Set(static_cast<int>(gun));
        }
    }
}

}  // namespace korvane::drive
