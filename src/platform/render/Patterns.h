#pragma once

#include "platform/render/MeshData.h"

namespace korvane {

/// The baked file of square tiles, their raw pixels compressed: one for each SurfaceKind, in which mid-grey leaves a
/// colour as it is, and then the three below.
constexpr std::string_view kPatternFile = "patterns.rgba.zst";
constexpr int kPatternSize = 256;

constexpr int kSurfaceKinds = static_cast<int>(SurfaceKind::Skin) + 1;
constexpr int kStainLayer = kSurfaceKinds;
constexpr int kWaveLayer = kSurfaceKinds + 1;
constexpr int kCloudLayer = kSurfaceKinds + 2;

/// Four floats, as the shader reads them.
struct SurfaceLook {
    float tilesPerMetre;
    float shine;
    float tightness;  ///< of the highlight
    float grassWhereGreen = 0;
};

constexpr SurfaceLook kSurfaceLooks[kSurfaceKinds] = {
    {1, 0.05f, 12},        // Plain
    {0.4f, 0.03f, 8, 1},   // Ground
    {0.35f, 0.04f, 8},     // Sand
    {0.25f, 0.08f, 14},    // Rock
    {0.7f, 0.02f, 8},      // Bark
    {0.45f, 0.08f, 24},    // Foliage
    {0.6f, 0.03f, 10},     // Thatch
    {1.2f, 0.1f, 20},      // Wood
    {0.6f, 0.08f, 16},     // Planks
    {0.33f, 0.06f, 12},    // Concrete
    {0.3f, 0.02f, 8},      // Plaster
    {0.5f, 0.04f, 10},     // Brick
    {0.35f, 0.14f, 16},    // Asphalt
    {0.4166f, 0.5f, 120},  // Tile
    {0.6f, 0.42f, 50},     // Metal
    {0.5f, 0.14f, 22},     // Rust
    {0.4f, 0.3f, 34},      // Corrugated
    {7, 0.7f, 46},         // Gunmetal
    {12, 0.3f, 22},        // Plastic
    {6, 0.1f, 10},         // Rubber
    {0.5f, 1.3f, 300},     // Glass
    {3.5f, 0.02f, 6},      // Cloth
    {1.5f, 0.02f, 6},      // Camouflage
    {5, 0.12f, 16},        // Skin
};

}  // namespace korvane
