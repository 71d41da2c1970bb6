#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/core/Job.h"
#include "bake/model/Surfaces.h"
#include "bake/model/Values.h"

namespace korvane::bake {

constexpr int kDetailLevels = 3;

/// The colours that one file can name: its own, then the shared ones.
struct Palette {
    Job* job = nullptr;
    Node own;

    /// Of a list, the item that `seed` picks.
    Vec4 Read(const Node& color, uint32_t seed = 0) const;
};

enum class Solidity { None, Solid, Unseen };

/// How a shape looks and behaves, handed down from the model through its groups.
struct Style {
    Vec4 color{0.6f, 0.6f, 0.6f, 1};
    std::optional<Vec4> top;
    std::optional<Vec4> cover;
    float shade = 1;
    float mottle = 0;
    const Surface* surface = &kSurfaces[0];
    float glow = 0;
    float sway = 0;
    std::string material;
    /// Unset values are left to the kind of shape.
    std::optional<float> smoothDegrees;
    std::optional<Solidity> solidity;
    /// One bit for each level of detail that shows it; with none, its size decides.
    unsigned levels = 0;
    bool isFloor = false;
    /// Scenery beyond the fog, which is neither lit by the baker nor ever culled.
    bool isDistant = false;
    std::vector<int> bones;

    static const KeyList kKeys;

    /// Takes over the style keys that `node` has, but for `bone`.
    void Read(const Node& node, const Palette& palette, uint32_t seed);
    std::string MaterialName() const { return material.empty() ? std::string(surface->material) : material; }
};

const Surface& ReadSurface(const Node& name);

}  // namespace korvane::bake
