#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/render/GpuSlot.h"
#include "platform/render/Material.h"
#include "platform/render/PackedColor.h"

namespace korvane {

/// What a face is made of: picks the fine pattern laid over its colour, and how it shines. Patterns are projected
/// along the mesh's own axes at their true size, so they need no picture coordinates. `Ground` turns from earth
/// into grass wherever its colour is green, so one terrain needs no other kind.
enum class SurfaceKind {
    Plain,
    Ground,
    Sand,
    Rock,
    Bark,
    Foliage,
    Thatch,
    Wood,
    Planks,
    Concrete,
    Plaster,
    Brick,
    Asphalt,
    Tile,
    Metal,
    Rust,
    Corrugated,
    Gunmetal,
    Plastic,
    Rubber,
    Glass,
    Cloth,
    Camouflage,
    Skin
};
KORVANE_ENUM(SurfaceKind, Plain, Ground, Sand, Rock, Bark, Foliage, Thatch, Wood, Planks, Concrete, Plaster, Brick,
             Asphalt, Tile, Metal, Rust, Corrugated, Gunmetal, Plastic, Rubber, Glass, Cloth, Camouflage, Skin);

/// Light that a vertex was baked with: the sum of colour x intensity x `LampFalloff` x cosine over the fixed lamps
/// that reach it (0 to 4), and how open it lies to the sky (0 in a crevice, 1 in the open).
PackedColor PackBakedLight(const Vec3& lamps, float openness);

/// The share of a lamp's light that arrives at `distance`; the same for baked and for live lamps.
float LampFalloff(float distance, float range);

constexpr PackedColor kOpenAndUnlit{0, 0, 0, 255};

struct MeshVertex {
    Vec3 position{};
    Vec3 normal{0, 1, 0};
    Vec2 uv{};                          ///< for materials with a picture; (0, 0) is its top left
    PackedColor color;                  ///< as a palette shows it; alpha counts in blended materials
    PackedColor light = kOpenAndUnlit;  ///< from PackBakedLight
    uint8_t surface = 0;                ///< a SurfaceKind, the same at all corners of a triangle
    uint8_t glow = 0;                   ///< 255 shows the colour at full brightness in the dark
    uint8_t sway = 0;                   ///< 255 moves a quarter of a metre in the wind
    uint8_t spare = 0;
    uint8_t bone = 0;  ///< index into MeshData::bones
    uint8_t secondBone = 0;
    uint8_t secondWeight = 0;  ///< 0 follows `bone` alone, 255 `secondBone` alone
    uint8_t padding = 0;
};

/// A run of triangles in one material. The front of triangle a, b, c is where cross(b - a, c - a) points.
struct MeshPart {
    uint32_t material = 0;  ///< index into MeshData::materials
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// One level of detail.
struct MeshLevel {
    /// Drawn up to this many metres from the camera (less at low quality, more through a scope).
    float distance = std::numeric_limits<float>::infinity();
    std::vector<MeshPart> parts;
};

/// One of the places where a repeated chunk stands.
struct MeshInstance {
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    PackedColor tint;
    PackedColor light = kOpenAndUnlit;  ///< lamps add to the vertices' own, openness multiplies theirs
};

/// What is culled, and picks its level of detail, as one. A model is one chunk; a place has one for each patch of
/// merged geometry (20 to 30 m across) and one for each kind of scattered thing.
struct MeshChunk {
    Bounds bounds;                        ///< of its vertices, before any instance moves them
    std::vector<MeshLevel> levels;        ///< finest first; beyond the last one's distance nothing is drawn
    std::vector<MeshInstance> instances;  ///< each is culled by itself; with none the chunk is drawn once, as it is
    bool castsShadow = true;

    /// `bounds` around every instance.
    Bounds BoundsOfCopies() const;
};

struct MeshBone {
    std::string name;     ///< of the scene object that moves it
    Mat4 inverseBind{1};  ///< from the mesh's space into the bone's, in the pose that the mesh was built in
};

struct MeshData {
    static constexpr std::string_view kFolder = "meshes";
    static constexpr std::string_view kExtension = ".mesh";
    static constexpr bool kPreload = true;
    static constexpr size_t kMaxBones = 48;

    /// Let go once the graphics card has its copy, as nothing else reads them while the game runs.
    mutable std::vector<MeshVertex> vertices;
    mutable std::vector<uint32_t> indices;
    std::vector<Material> materials;  ///< an empty handle is the ordinary lit, opaque material
    std::vector<MeshChunk> chunks;
    std::vector<MeshBone> bones;
    Bounds bounds;  ///< of everything, instances included
    /// A place: its fixed lamps are in its vertices and it never moves, so its shadows are drawn only once.
    bool fixed = false;
    GpuSlot gpu;

    /// Sets the bounds of every chunk and of the whole from the vertices.
    void ComputeBounds();

    std::string Save() const;
    /// Throws a Fault for a file that is cut short or points outside itself.
    static MeshData Load(std::string_view bytes);
};

using Mesh = Asset<MeshData>;

}  // namespace korvane
