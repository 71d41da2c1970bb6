#pragma once

namespace korvane::drive {

/// Stores, as bought, the guns and upgrades that a careful player could have paid for before that mission.
void EquipWhatTheCampaignHasPaidFor(int mission);

}  // namespace korvane::drive
