/*
 * Strews instances of models over a place. ReadChoices loads the models with their weights, Sow
 * proposes points and Habitat rejects those that do not suit, then Scatter picks a model for each
 * point and gives it a turn, size and tint. Instances gather in place.plantings, which later steps
 * draw and light. All chance comes from seeds made of the site's seed and a cell or position, so
 * the same source gives the same result.
 */
#include "bake/geometry/Noise.h"
#include "bake/place/Place.h"
#include "bake/place/TerrainReader.h"

namespace korvane::bake {
namespace {

struct Choice {
    // Points into place.plantings, whose entries must stay put while the choices are in use.
    Planting* planting;
    float weight;
};

std::vector<Choice> ReadChoices(const Node& node, const Site& site, Place& place) {
    std::vector<Choice> choices;
    const auto add = [&](const Node& name, float weight) {
        // The options are part of the key: the same model with other options is another planting,
        // while equal ones share a single planting across scatters.
        const std::string key = name.Text() + (node["with"] ? node["with"].ToJson().dump() : "");
        Job& job = place.assembly.job;
        if (!place.plantings.contains(key))
            place.plantings[key].model = BuildModel(job, LoadModelSource(job, name, node["with"], site.file));
        choices.push_back({&place.plantings[key], weight});
    };
    const Node models = node["scatter"];
    if (models.IsMap()) {
        // A map gives each model its weight. A plain name or list gives all of them a weight of 1.
        for (const auto& [name, weight] : models.Entries()) add(Node::From(name, weight), ReadLength(weight));
    } else {
        for (const Node& name : models.OneOrMany()) add(name, 1);
    }
    if (choices.empty()) models.Fail("nothing to scatter");
    return choices;
}

// Walks down the weights until the roll is used up. With weights 3 and 1, a roll of 2.9 takes the
// first, and 3.2 leaves 0.2 for the second.
Planting& Pick(const std::vector<Choice>& choices, RandomStream& dice) {
    float total = 0;
    for (const Choice& choice : choices) total += choice.weight;
    float left = dice.Range(0.f, total);
    for (const Choice& choice : choices) {
        if ((left -= choice.weight) < 0) return *choice.planting;
    }
    // Reached when the roll equals the total or rounding leaves a remainder. The list is never
    // empty, as ReadChoices fails on that.
    return *choices.back().planting;
}

/// Decides where something may grow.
class Habitat {
public:
    Habitat(const Node& node, const Site& site, const Place& place)
        : terrain(place.terrain.get()),
          region(ReadRegion(node, site)),
          patches(ReadPatches(node, site.seed)),
          margin(ReadNumber(node["margin"], 1)),
          within(ReadNumber(node["within"], kInfinity)),
          leastUpness(std::cos(Radians(ReadNumber(node["steepest"], 38)))),
          needsGreen(ReadFlag(node["green"])),
          obstacles(Obstacles(place)) {}

    // Luck is a throw from 0 to 1, so where the patches cover 0.3 about three points in ten pass.
    // The costlier land and obstacle tests come after the cheap ones.
    bool Suits(Vec2 point, float luck) const {
        if (!region.Contains(point) || luck >= patches.Cover(point) || (terrain && !SuitsLand(point))) return false;
        const float room = std::max(margin, 0.f);
        // The point itself and four points a margin away. An obstacle at any height above or below
        // them counts. A negative margin allows things onto paths but still tests the point
        // itself.
        const Vec2 probes[] = {{0, 0}, {room, 0}, {-room, 0}, {0, room}, {0, -room}};
        return std::ranges::none_of(probes, [&](Vec2 probe) { return obstacles.Top(point + probe).has_value(); });
    }

private:
    /// Where there is no terrain, things grow on the floors.
    static Shell Obstacles(const Place& place) {
        Shell all;
        for (const auto& [tag, shell] : place.PlantedSolids()) all.Add(shell);
        for (const Piece& piece : place.assembly.pieces) {
            if (piece.IsSolid() && (place.terrain || !piece.style.isFloor)) all.Add(piece.Placed());
        }
        return all;
    }

    bool SuitsLand(Vec2 point) const {
        // Clearance never returns more than its reach, so the reach must exceed the limit. With
        // within = 5 it is 6, and a point 9 m away reads 6 and is refused; a reach of 5 would let
        // it pass.
        const float clearance = terrain->Clearance(point, (std::isfinite(within) ? within : std::max(margin, 0.f)) + 1);
        if (clearance < margin || clearance > within || terrain->Normal(point).y < leastUpness) return false;
        if (!needsGreen) return true;
        const Vec3 color = terrain->ColorAt(point);
        // Green must beat red by 5%, so brown or grey paint on the same soil does not count.
        return color.g > color.r * 1.05f && terrain->SurfaceAt(point).tag == "Dirt";
    }

    const Terrain* terrain;
    Region region;
    Patches patches;
    float margin, within, leastUpness;
    bool needsGreen;
    RayTree obstacles;
};

/// One throw in each cell of a grid, which spreads things more evenly than chance alone would.
std::vector<Vec3> Sow(const Node& node, const Site& site, const Place& place) {
    constexpr float kMostThrows = 1e6f, kWander = 0.45f;
    const Habitat habitat(node, site, place);
    const float every = ReadLength(node["every"]);
    const Vec2 size = place.terrain ? place.terrain->Size() : place.area.Size();
    const Vec2 corner = place.terrain ? -size / 2.f : place.area.Min();
    // Checked before the cell count is made, so a tiny spacing stops with an error and not with an
    // endless loop. On 1000 by 1000 m the closest spacing allowed is 1 m.
    if (size.x * size.y / (every * every) > kMostThrows) node["every"].Fail("too dense a scatter");
    const glm::ivec2 cells = size / every;
    std::vector<Vec3> points;
    for (int cell = 0; cell < cells.x * cells.y; ++cell) {
        // Each cell has its own dice, so a point refused in one cell does not shift those in the
        // others.
        RandomStream dice(MixSeed(site.seed, cell));
        const Vec2 wander{Within(dice, kWander), Within(dice, kWander)};
        // The throw starts from the cell's middle and wanders by less than half a cell, so it
        // stays in its own cell.
        const Vec2 point = corner + (Vec2(cell % cells.x, cell / cells.x) + 0.5f + wander) * every;
        if (!habitat.Suits(point, dice.Value())) continue;
        if (const auto height = place.assembly.Ground(point)) points.emplace_back(point.x, *height, point.y);
    }
    return points;
}

}  // namespace

void Scatter(const Node& node, const Site& site, Place& place) {
    node.AllowOnly(Joined({kRegionKeys,
                           {"scatter", "with", "spots", "every", "scale", "margin", "within", "patches", "share",
                            "steepest", "green", "tilt", "shade", "seed", "if", "unless"}}));
    const std::vector<Choice> choices = ReadChoices(node, site, place);
    const Vec2 scales = ReadPair(node["scale"], Vec2(1));
    const float tilt = ReadNumber(node["tilt"], 0), shade = ReadNumber(node["shade"], 0.15f);
    // Spots written by hand skip Sow, and with it all tests of region, margin and slope.
    for (const Vec3 point : node["spots"] ? site.ReadPoints(node["spots"], 1) : Sow(node, site, place)) {
        // Seeded by the position in whole centimetres, not by a running number, so a thing keeps
        // its look when others are added or removed.
        RandomStream dice(MixSeed(MixSeed(site.seed, RoundToInt(point.x * 100)), RoundToInt(point.z * 100)));
        // A tilt of 0 stands upright and 1 follows the slope fully.
        const Vec3 up = place.terrain ? Lerp(kUp, place.terrain->Normal(Plan(point)), tilt) : kUp;
        // More warmth lowers red and raises blue. With shade 0.15, light 0.9 and warmth 0.05 the
        // tint is (0.855, 0.9, 0.81).
        const float light = 1 - shade * dice.Value(), warmth = shade * dice.Value();
        // The dice are drawn in a fixed order: light, warmth, model, turn, size. Adding a draw in
        // between changes all that follow it.
        Pick(choices, dice)
            .instances.push_back({.position = point,
                                  .rotation = FromToRotation(kUp, Normalized(up)) * Euler(0, dice.Range(0.f, 360.f), 0),
                                  .scale = Vec3(dice.Range(scales.x, scales.y)),
                                  .tint = Pack({light * (1 - warmth), light, light * (1 - shade + warmth), 1})});
    }
}

}  // namespace korvane::bake
