#pragma once

#include <optional>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace korvane {
class FPSPlayer;
}

// What the autoplayer makes of the things that a player is shown.
namespace korvane::drive {

/// Something to shoot.
struct Mark {
    Ref<SceneObject> object;
    Vec3 point{};
    float radius = 0.25f;
    bool isUrgent = false;
    /// It blows up, so it is shot from at least this far.
    float keepAway = 0;
};

/// Everything that ought to be shot and that a shot from the player's eye would meet.
std::vector<Mark> MarksInSight(const FPSPlayer& player);

/// Somewhere to go.
struct Errand {
    enum class Kind { Supplies, Objective, Hunt };

    Kind kind;
    Ref<SceneObject> object;
    /// Once there, it faces the object and waits this long for it to do its work.
    float patience = 0;
};

/// Everything worth walking to just now.
std::vector<Errand> ErrandsFor(const FPSPlayer& player);

}  // namespace korvane::drive
