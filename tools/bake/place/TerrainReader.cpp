/*
 * Reads regions, terrain features and patches from a place's source nodes. SpeltOut first turns a
 * shorthand such as a path or stream into a plain region with its usual keys, so the rest of the
 * reader knows only the plain form. ReadRegion and ReadPatches also serve the scatter, which keeps
 * their keys alike in both.
 */
#include "bake/place/TerrainReader.h"

#include "bake/geometry/Outline.h"

namespace korvane::bake {
namespace {

constexpr int kCurveSteps = 5;

/// A word for a kind of region together with the keys that it usually has.
constexpr struct {
    const char* name;
    const char* region;
    // Defaults in the source's own notation, parsed anew at each use.
    const char* usual;
} kShorthands[] = {
    {"path", "line", "{level: true, clear: true}"},
    {"clearing", "spot", "{level: true, clear: true}"},
    {"hill", "spot", "{}"},
    {"stream", "line", "{level: true, clear: true, raise: -0.4, water: water, surface: shallows}"},
    {"gorge", "line", "{outside: true}"},
};

Node SpeltOut(const Node& node) {
    for (const auto& [name, region, usual] : kShorthands) {
        if (!node[name]) continue;
        // Later merges win: usual keys first, then the region, then what was written. A stream
        // with raise: -1 keeps its level, water and surface but replaces the usual -0.4.
        return Node::Parse(usual, name)
            .MergedWith(Node::MapOf({{region, node[name]}}, node))
            .MergedWith(node.Without({name}));
    }
    return node;
}

Region ReadOutline(const Node& node, const Site& site) {
    // A radius wins over a width, which is halved: width 6 gives radius 3. Without either, a line
    // or spot has no breadth of its own.
    const float radius = ReadNumber(node["radius"], ReadNumber(node["width"], 0) / 2);
    // The first of spot, area and line that is present decides the shape, and the others are
    // ignored.
    if (node["spot"]) return {{site.ReadPoint(node["spot"])}, radius};
    if (node["area"]) return {site.ReadPoints(node["area"], 3), radius, true};
    if (node["line"])
        return {CurveThrough(site.ReadPoints(node["line"], 1), ReadCount(node["curve"], kCurveSteps)), radius};
    return {};
}

}  // namespace

Region ReadRegion(const Node& node, const Site& site) {
    Region region = ReadOutline(node, site);
    // Set for every kind of outline, so outside turns a spot, area or line into all that lies
    // around it.
    region.inverted = ReadFlag(node["outside"]);
    region.ragged = ReadNumber(node["ragged"], 0);
    return region;
}

TerrainFeature ReadTerrainFeature(const Node& written, const Site& site) {
    const Node node = SpeltOut(written);
    // Checked after SpeltOut has taken the shorthand word out, so the list needs to hold only
    // plain keys.
    node.AllowOnly(Joined({kRegionKeys,
                           {"edge", "level", "raise", "bumps", "size", "terraces", "color", "surface", "opacity",
                            "blur", "patches", "share", "steeper", "ruts", "clear", "hole", "water", "if", "unless"}}));
    TerrainFeature feature{.region = ReadRegion(node, site), .seed = site.seed};
    feature.edge = ReadLength(node["edge"], feature.edge);
    feature.levels = ReadFlag(node["level"]);
    feature.raise = ReadNumber(node["raise"], 0);
    feature.bumps = ReadNumber(node["bumps"], 0);
    // This size belongs to the bumps. The width of the paint's blots comes from the patches key.
    feature.bumpSize = ReadLength(node["size"], feature.bumpSize);
    feature.terraces = ReadNumber(node["terraces"], 0);
    if (node["color"]) feature.color = site.Colors().Read(node["color"]);
    // Only a pointer is kept, so the surface must outlive the terrain.
    if (node["surface"]) feature.surface = &ReadSurface(node["surface"]);
    feature.opacity = ReadNumber(node["opacity"], 1);
    feature.blur = ReadLength(node["blur"], feature.blur);
    feature.patches = ReadPatches(node, site.seed);
    feature.steeperThan = ReadNumber(node["steeper"], 0);
    feature.ruts = ReadNumber(node["ruts"], 0);
    feature.clears = ReadFlag(node["clear"]);
    feature.cuts = ReadFlag(node["hole"]);
    if (node["water"]) feature.water = site.Colors().Read(node["water"]);
    return feature;
}

Patches ReadPatches(const Node& node, uint32_t seed) {
    // Without a patches key the size is 0 and Cover gives 1 everywhere, whatever the share.
    return {ReadNumber(node["patches"], 0), ReadNumber(node["share"], 0.5f), seed};
}

}  // namespace korvane::bake
