#pragma once

#include "platform/core/Math.h"

/// What happens at the checkpoints of the prison and office missions. `here` is the checkpoint's position. The
/// sequences run on the mission controller, since a checkpoint may switch itself off on the way.
namespace korvane::Stories {

/// In any other mission, one more collectible.
void CollectAt(Vec3 here);
void GetKeyToOpenPrisonDoor(Vec3 here);
void Reached(Vec3 here);

/// Puts the scene as it was at a checkpoint that the player starts from.
void Resume(int checkPointNumber);

}  // namespace korvane::Stories
