#pragma once

namespace korvane {

class Referable;

/// Lets the menu and the mission screen ask advertising, and the player's shortages reach the ad-button rotator.
void WireAds(Referable& owner);

}  // namespace korvane
