/*
 * Walks the shapes of a model's definition and collects the pieces and lamps they come to in one
 * shared Assembly. AddModel settles the style of the layers and passes their shapes to AddShape,
 * which places and styles each copy and then builds its shells or calls the kind's own builder.
 * Groups and uses lead from there back into AddShapes and AddModel. A Site is copied on its way
 * down, so a change of place or style reaches only what lies inside.
 */
#include "bake/geometry/Noise.h"
#include "bake/geometry/Region.h"
#include "bake/model/Copies.h"
#include "bake/model/ShapeKind.h"

namespace korvane::bake {
namespace {

constexpr int kDeepestUse = 16;
constexpr float kRoundDegrees = 50;

// Made on the first call, so that a kind can register while globals are still being set up, in
// whatever order the files come.
std::vector<ShapeKind>& ShapeKinds() {
    static std::vector<ShapeKind> kinds;
    return kinds;
}

// The first registered kind whose key is present wins. The result points into the vector of kinds,
// so none may be registered while it is in use.
const ShapeKind& KindOf(const Node& shape) {
    static const KeyList kCommonKeys =
        Joined({{"at", "on", "turn", "scale", "tilt", "jitter", "seed", "chance", "if", "unless"},
                RepeatKeys(),
                Style::kKeys});
    KeyList names;
    for (const ShapeKind& kind : ShapeKinds()) {
        names.push_back(kind.name);
        if (!shape[kind.name]) continue;
        shape.AllowOnly(Joined({{kind.name}, kind.keys, kCommonKeys, kind.form ? KeyList{"rough"} : KeyList{}}));
        return kind;
    }
    const std::string first = shape.Count() > 0 ? shape.Entries()[0].key : "";
    shape.Fail("no key here names a shape.{}", SuggestionFor(first, names));
}

/// The turn that leans a thing with the ground under it.
Quat GroundTilt(const Site& site, Vec3 point) {
    // Compares the ground one unit to either side. Where it climbs 0.5 per unit to the right, the
    // rise is -0.5 - 0.5 = -1, and (-1, 2, 0) is the slope's normal.
    const auto rise = [&](Vec3 way) { return site.OnGround(point - way).y - site.OnGround(point + way).y; };
    return FromToRotation(kUp, Normalized(Vec3(rise(kRight), 2, rise(kForward))));
}

/// Moves `site`, which is already where the copy's repetition put it, to the shape itself.
void Position(const Node& shape, const ShapeCopy& copy, Site& site) {
    const Node jitter = shape["jitter"], point = shape["on"] ? shape["on"] : shape["at"];
    jitter.AllowOnly({"at", "turn", "scale", "shade"});
    RandomStream dice(site.seed);
    // The jitters draw from one stream, so changing their order changes the look of shapes whose
    // seed stayed the same.
    Vec3 at = (point ? site.ReadPoint(point) : kZero) + Within(dice, ReadTriple(jitter["at"], kZero));
    // Dropping the point onto the ground loses the height that a repetition gave it: the copy 2 up
    // in a stack needs its 2 back.
    if (ReadLift(point)) at.y += copy.lift;
    const Vec3 turn = ReadTurn(shape["turn"]) + Within(dice, ReadTurn(jitter["turn"]));
    const Vec3 scale = ReadTriple(shape["scale"], kOne) * (1 + Within(dice, ReadNumber(jitter["scale"], 0)));
    if (scale.x * scale.y * scale.z == 0) shape.Fail("a scale of 0 leaves nothing");
    site.style.shade *= 1 + Within(dice, ReadNumber(jitter["shade"], 0));
    const Quat tilt = ReadFlag(shape["tilt"]) ? GroundTilt(site, at) : kNoRotation;
    // Read from the right: scale and turn act on the shape about its own origin, and so do not
    // shift the point where it stands.
    site.matrix *= Compose(at, tilt) * copy.inner * Compose(kZero, Euler(turn), scale);
}

void AddPlainShape(const ShapeKind& kind, const Node& shape, Site site) {
    std::optional<float> span;
    if (shape["from"] || shape["to"]) {
        // Both points are read before the matrix changes, since they are given in the site's space
        // and not in that of the line between them.
        const Vec3 from = site.ReadPoint(shape["from"]), to = site.ReadPoint(shape["to"]);
        if (from == to) shape.Fail("\"from\" and \"to\" are the same point");
        span = Distance(from, to);
        // The shape's middle goes halfway and its up axis along the line. From (0, 0, 0) to (0, 0,
        // 4), the span is 4 and the centre (0, 0, 2).
        site.matrix *= Compose((from + to) / 2.f, FromToRotation(kUp, Normalized(to - from)));
    }
    std::array<Shell, kDetailLevels> shells;
    for (int level = 0; level < kDetailLevels; ++level) {
        shells[level] = kind.form({shape, shape[kind.name], site, level, span});
        if (const float rough = ReadNumber(shape["rough"], 0); rough > 0) shells[level].Dent(rough, site.seed);
    }
    if (shells[0].faces.empty()) shape.Fail("this {} has no surface", kind.name);
    // Stands the lowest point of the finest shell on the spot: a shell from -0.5 to 0.5 rises by
    // 0.5. This is in the shape's own space, so its scale counts too.
    if (shape["on"]) site.matrix *= Shifted({0, -shells[0].Extent().min.y, 0});
    if (!site.style.smoothDegrees && kind.isRound) site.style.smoothDegrees = kRoundDegrees;
    site.Add(std::move(shells), kind.fade);
}

void AddShapes(const Node& shapes, const Site& site) {
    for (size_t i = 0; i < shapes.Items().size(); ++i) AddShape(shapes.Items()[i], site.Numbered(i));
}

void AddGroup(const Node& shape, const Site& site) { AddShapes(shape["group"], site); }

void AddUse(const Node& shape, const Site& site) {
    // Only uses add to the depth, groups do not. Sixteen nested uses pass and the next one fails,
    // which ends a loop of models.
    if (site.depth == kDeepestUse) shape.Fail("\"{}\" seems to use itself", shape["use"].Text());
    Site inside = site;
    ++inside.depth;
    AddModel(LoadModelSource(site.assembly->job, shape["use"], shape["with"], site.file), inside);
}

void AddLamp(const Node& shape, const Site& site) {
    const Node lamp = shape["lamp"];
    lamp.AllowOnly({"color", "range", "power", "aim", "cone", "halo", "flicker"});
    const Vec3 color = lamp["color"] ? Vec3(site.Colors().Read(lamp["color"])) : kOne;
    // The aim takes the turn of the matrix but not its shift, and is normalized because a scale
    // would change its length.
    site.assembly->lamps.push_back({.position = site.matrix[3],
                                    .light = color * ReadNumber(lamp["power"], 1),
                                    .range = ReadLength(lamp["range"]),
                                    .aim = Normalized(Mat3(site.matrix) * ReadTriple(lamp["aim"], -kUp)),
                                    .coneDegrees = ReadLength(lamp["cone"], 360),
                                    .halo = ReadNumber(lamp["halo"], 0),
                                    .flicker = ReadNumber(lamp["flicker"], 0)});
}

KORVANE_SHAPE({.name = "group", .build = AddGroup});
KORVANE_SHAPE({.name = "use", .keys = {"with"}, .build = AddUse});
KORVANE_SHAPE({.name = "lamp", .build = AddLamp});

}  // namespace

bool RegisterShape(ShapeKind kind) {
    ShapeKinds().push_back(std::move(kind));
    return true;
}

void AddShape(const Node& shape, const Site& site) {
    if (!IsWanted(shape)) return;
    const ShapeKind& kind = KindOf(shape);
    // Chosen before the copies are read, so that repeats which throw dice, such as a stack, follow
    // the shape's seed as well.
    const Site seeded = shape["seed"] ? site.Numbered(ReadCount(shape["seed"], 0, 0)) : site;
    size_t number = 0;
    for (const ShapeCopy& copy : ReadCopies(shape, seeded)) {
        // The number rises for dropped copies too, so a change of "chance" leaves the seeds of the
        // others alone.
        Site here = seeded.Numbered(number++).Placed(copy.outer);
        // The inverted seed gives a stream apart from the one that Position starts. With a shared
        // one, a chance of 0.3 would keep just the copies with low first draws, and their jitter
        // would lean one way.
        if (RandomStream(~here.seed).Value() >= ReadNumber(shape["chance"], 1)) continue;
        here.sidesSwapped ^= copy.sidesSwapped;
        here = here.Styled(shape);
        if (!here.style.solidity && kind.isSolid) here.style.solidity = Solidity::Solid;
        Position(shape, copy, here);
        kind.form ? AddPlainShape(kind, shape, here) : kind.build(shape, here);
    }
}

void AddModel(const ModelSource& source, Site site) {
    const Rig rig = ReadRig(source);
    // Points to a local, so nothing may keep this site beyond the call.
    site.rig = &rig;
    site.root = site.matrix[3];
    // A first pass over the layers, so that shapes of the base also get the style of the layers
    // that extend it. The file is set before Styled because colors are looked up in that file's
    // palette.
    for (const ModelLayer& layer : source.layers) {
        layer.body.AllowOnly(ModelKeys());
        site.file = layer.file;
        site = site.Styled(layer.body);
    }
    for (size_t i = 0; i < source.layers.size(); ++i) {
        site.file = source.layers[i].file;
        AddShapes(source.layers[i].body["shapes"], site.Numbered(i));
    }
}

KeyList ModelKeys() {
    return Joined(
        {{"shapes", "bones", "extends", "with", "palette", "lods", "cull", "occlusion", "shadow"}, Style::kKeys});
}

}  // namespace korvane::bake
