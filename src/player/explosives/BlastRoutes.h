#pragma once

#include <vector>

namespace korvane {

class Collider;
class Component;
class GrenadeScript;
class SceneObject;

/// One physics step of a blast.
struct BlastStep {
    const GrenadeScript& blast;
    /// Set by something that soaks up the blast: it reaches nothing in later steps.
    bool spent = false;
    std::vector<const Component*> victims{};

    /// True only the first time in this step: a soldier has many colliders.
    bool Claim(const Component& victim);
};

/// Does to a collider what a blast does to its kind of thing. The player is not its concern.
void DeliverBlast(BlastStep& step, Collider& collider);

/// Stops a bomber in his tracks and lets him die.
void DisableBomber(SceneObject& bomber);

}  // namespace korvane
