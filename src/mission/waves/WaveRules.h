#pragma once

namespace korvane {

class GameController;

/// Every frame: sends in the next wave if the mission's rule allows it. `hinted` is the rule's own memory.
void FollowWaveRule(GameController& game, bool& hinted);

/// The charges or the hostages that go with a wave, in the missions that have them.
void ArmObjectivesOfWave(int wave);

}  // namespace korvane
