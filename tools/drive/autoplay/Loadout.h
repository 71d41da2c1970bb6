#pragma once

#include <span>

#include "state/Identifiers.h"

namespace korvane::drive {

/// One step of a careful player's shopping: the gun, raised to that level, and the hand it goes in.
struct Purchase {
    AllGuns gun;
    int level;
    bool isPrimary;
};

/// What the campaign's cash goes on, in the order of buying; the first step that is too dear ends a visit.
std::span<const Purchase> CampaignShoppingList();

/// Stores, as bought, the guns and upgrades that a careful player could have paid for before that mission.
void EquipWhatTheCampaignHasPaidFor(int mission);

}  // namespace korvane::drive
