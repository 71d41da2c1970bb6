#pragma once

namespace korvane {

/// Lets videos pay the daily bonus and the starter pack, and the menu close the achievements screen.
void WireRewards();

}  // namespace korvane
