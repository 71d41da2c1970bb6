/*
 * Reads how a shape looks. Style::Read lays the keys of one node over the inherited style, and
 * absent keys leave it as it was. Colours go through Palette::Read, which tries a list, a literal,
 * the file's own colours and then the shared palette.
 */
#include "bake/model/Style.h"

#include "bake/core/Arithmetic.h"
#include "platform/core/Strings.h"

namespace korvane::bake {
namespace {

constexpr const char* kSharedPalette = "models/palette.yaml";

unsigned ReadLevels(const Node& node) {
    unsigned levels = 0;
    // Each level sets its own bit, so [0, 2] gives 5.
    for (const Node& level : node.OneOrMany()) levels |= 1u << ReadCount(level, 0, 0, kDetailLevels - 1);
    return levels;
}

}  // namespace

Vec4 Palette::Read(const Node& color, uint32_t seed) const {
    // ReadList fails on an empty list first, so the remainder is not taken by 0. Seed 7 picks the
    // second of three.
    if (color.IsList()) return Read(ReadList(color, 1)[seed % color.Count()]);
    const std::string& text = color.Text();
    const size_t star = text.find('*');
    const std::string name(Trim(text.substr(0, star)));
    const double factor = star == text.npos ? 1 : color.Check([&] { return Evaluate(text.substr(star + 1)); });
    // The factor leaves alpha alone.
    const Vec4 scale(Vec3(static_cast<float>(factor)), 1);
    if (name.starts_with('#')) return Node::From(name, color).As<Color>().ToVec4() * scale;
    // The name is taken out of the palette before its value is read. So a colour can build on the
    // shared one of the same name, and colours that name each other cannot loop.
    if (own[name]) return Palette{job, own.Without({name})}.Read(own[name], seed) * scale;

    const Node shared = job->Load(kSharedPalette, color);
    if (shared[name]) return shared[name].As<Color>().ToVec4() * scale;
    KeyList known;
    for (const Node::Entry& entry : shared.Entries()) known.push_back(entry.key);
    color.Fail("there is no colour \"{}\".{}", name, SuggestionFor(name, known));
}

const KeyList Style::kKeys = {"color",    "top",    "cover", "mottle", "surface", "glow", "sway",
                              "material", "smooth", "solid", "lod",    "floor",   "bone"};

void Style::Read(const Node& node, const Palette& palette, uint32_t seed) {
    if (node["color"]) {
        color = palette.Read(node["color"], seed);
        // A new colour drops the inherited top. Reading `top` before this would lose the node's
        // own.
        top.reset();
    }
    if (node["top"]) top = palette.Read(node["top"], seed);
    if (node["cover"]) cover = palette.Read(node["cover"], seed);
    if (node["surface"]) surface = &ReadSurface(node["surface"]);
    if (node["lod"]) levels = ReadLevels(node["lod"]);
    if (const Node name = node["material"]) {
        // A null or empty material clears the inherited one.
        material = name.IsNull() ? "" : name.Text();
        if (!material.empty()) palette.job->Need(Material::PathOf(material), name);
    }
    // `true` must be caught first, as ReadNumber would make it 1 degree.
    if (const Node smooth = node["smooth"]) smoothDegrees = smooth.Text() == "true" ? 80 : ReadNumber(smooth);
    if (const Node solid = node["solid"]) {
        solidity = solid.Text() == "only" ? Solidity::Unseen : ReadFlag(solid) ? Solidity::Solid : Solidity::None;
    }
    mottle = ReadNumber(node["mottle"], mottle);
    glow = ReadNumber(node["glow"], glow);
    sway = ReadNumber(node["sway"], sway);
    isFloor = ReadFlag(node["floor"], isFloor);
}

// The reference is into a constant table, so Style can keep a pointer to it.
const Surface& ReadSurface(const Node& name) {
    const auto found = std::ranges::find(kSurfaces, name.Text(), &Surface::name);
    if (found != std::end(kSurfaces)) return *found;
    std::vector<std::string> known;
    for (const Surface& surface : kSurfaces) known.emplace_back(surface.name);
    name.Fail("\"{}\" is not one of the surfaces {}", name.Text(), Join(known, ", "));
}

}  // namespace korvane::bake
