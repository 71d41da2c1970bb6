#pragma once

namespace korvane {

/// What a finished mission came to.
struct MissionAccount {
    int cash = 0;
    int stars = 0;
};

/// Pays, rolls the statistics up, stores progress and stars, and reports. All of it reaches the disk together.
MissionAccount BookMission(bool won);

/// What winning the mission at a catalogue position pays.
int CashForWinning(int position);

}  // namespace korvane
