/*
 * Ties each surface word to the kind that is rendered, the tag of its colliders and, for some, a
 * material. ReadSurface finds an entry by its name and a Style points at it, so the entries have
 * to outlive the styles, as constants do.
 */
#pragma once

#include <string_view>

#include "platform/render/MeshData.h"

namespace korvane::bake {

/// What content means by a `surface`.
struct Surface {
    // Must match in full, case included.
    std::string_view name;
    SurfaceKind kind;
    /// Of its colliders; picks the impacts and the footsteps.
    std::string_view tag;
    // Style::MaterialName falls back on this when the style has no material of its own.
    std::string_view material = "";
};

// The first entry is the default of a Style, so another one put in front would change unstyled
// shapes. Words may share a kind: gloss and glass differ just in that glass brings a material.
inline constexpr Surface kSurfaces[] = {
    {"plain", SurfaceKind::Plain, "Dirt"},
    {"earth", SurfaceKind::Ground, "Dirt"},
    {"grass", SurfaceKind::Ground, "Dirt"},
    {"shallows", SurfaceKind::Ground, "Water"},
    {"sand", SurfaceKind::Sand, "Dirt"},
    {"stone", SurfaceKind::Rock, "Stone"},
    {"concrete", SurfaceKind::Concrete, "Stone"},
    {"brick", SurfaceKind::Brick, "Stone"},
    {"plaster", SurfaceKind::Plaster, "Stone"},
    {"asphalt", SurfaceKind::Asphalt, "Stone"},
    {"tile", SurfaceKind::Tile, "Stone"},
    {"wood", SurfaceKind::Wood, "Wood"},
    {"planks", SurfaceKind::Planks, "Wood"},
    {"bark", SurfaceKind::Bark, "Wood"},
    {"thatch", SurfaceKind::Thatch, "Wood"},
    {"leaf", SurfaceKind::Foliage, "Dirt"},
    {"metal", SurfaceKind::Metal, "Metal"},
    {"painted", SurfaceKind::Metal, "Metal"},
    {"rust", SurfaceKind::Rust, "Metal"},
    {"corrugated", SurfaceKind::Corrugated, "Metal"},
    {"gunmetal", SurfaceKind::Gunmetal, "Metal"},
    {"plastic", SurfaceKind::Plastic, "Wood"},
    {"rubber", SurfaceKind::Rubber, "Dirt"},
    {"cloth", SurfaceKind::Cloth, "Dirt"},
    {"camouflage", SurfaceKind::Camouflage, "Dirt"},
    {"skin", SurfaceKind::Skin, "Dirt"},
    {"gloss", SurfaceKind::Glass, "Glass"},
    {"glass", SurfaceKind::Glass, "Glass", "glass"},
    {"water", SurfaceKind::Plain, "Water", "water"},
};

}  // namespace korvane::bake
