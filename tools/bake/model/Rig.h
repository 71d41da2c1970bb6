#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/model/ModelSource.h"

namespace korvane::bake {

/// A bone at rest, in the model's space.
struct RigBone {
    std::string name;
    int parent = -1;
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
};

struct Rig {
    /// Parents first.
    std::vector<RigBone> bones;

    std::optional<int> Find(std::string_view name) const;
    /// Fails at `name` when there is none.
    const RigBone& Require(const Node& name) const;
    /// The bone as its parent sees it.
    RigBone Local(int bone) const;
};

Rig ReadRig(const ModelSource& source);

/// The name of the bone on the other side of the body; its own for one in the middle.
std::string OtherSide(const std::string& bone);

}  // namespace korvane::bake
