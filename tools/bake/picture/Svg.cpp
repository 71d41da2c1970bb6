/*
 * Turns SVG files into pictures. The document is parsed into a tree, Flatten rewrites it in place
 * until no class or `use` is left to resolve, and the result is printed and handed to the picture
 * decoder at its final pixel size. Both recipes go through BakeSvg, which supplies the shared
 * style sheet and adds the file's name to faults.
 */
#include "bake/picture/Svg.h"

#include <pugixml.hpp>
#include <sstream>

#include "bake/core/Recipe.h"
#include "platform/core/Strings.h"

namespace korvane::bake {
namespace {

constexpr float kLargestDoubled = 640;  // larger art is already about the size it is shown at
constexpr int kDeepestNesting = 32;
constexpr std::string_view kUndrawable[] = {"text", "clipPath", "mask", "filter", "image", "pattern"};

// Cuts the sheet at closing braces, so `.thin { stroke: red; }` becomes `thin` with `stroke: red`.
// The name starts after the last dot before the brace, so `.a .b` is filed under `b`. A later rule
// of the same name replaces the earlier one.
StringMap<std::string> ParseStyles(std::string_view styles) {
    StringMap<std::string> classes;
    for (const std::string& rule : Split(styles, '}')) {
        const size_t brace = rule.find('{');
        if (brace == rule.npos) continue;
        const size_t dot = rule.rfind('.', brace);
        classes[std::string(Trim(rule.substr(dot + 1, brace - dot - 1)))] = Trim(rule.substr(brace + 1), " \n;");
    }
    return classes;
}

void ApplyClasses(pugi::xml_node element, const StringMap<std::string>& classes) {
    std::string style;
    for (const std::string& name : SplitWords(element.attribute("class").value())) {
        if (!classes.contains(name)) throw Fault("there is no style \"{}\"", name);
        style += classes.at(name) + ";";
    }
    // First, so that the element's own attributes hold.
    if (!style.empty()) element.prepend_attribute("style") = style.c_str();
}

/// Turns `use` into a group around a copy of what it names.
void InlineUse(pugi::xml_node use) {
    // The plain `href` wins over the older `xlink:href`. Links that do not start with `#` match
    // nothing and end in the fault below.
    const std::string_view link = use.attribute("href").as_string(use.attribute("xlink:href").value());
    const auto named = [&](pugi::xml_node node) {
        return link.starts_with('#') && link.substr(1) == node.attribute("id").value();
    };
    const pugi::xml_node original = use.root().find_node(named);
    if (!original || !use.set_name("g")) throw Fault("nothing is named \"{}\"", link);
    // Copying an element into itself would never end. Loops through several elements are caught as
    // well, because copies keep their `id` and so show up among the parents of the next `use`.
    for (pugi::xml_node around = use; around; around = around.parent()) {
        if (named(around)) throw Fault("\"{}\" uses itself", link);
    }
    // The offset gets a group of its own, so that a `transform` on the `use` stays on the outer
    // group and applies around it.
    pugi::xml_node shifted = use.append_child("g");
    shifted.append_attribute("transform") =
        fmt::format("translate({} {})", use.attribute("x").as_float(), use.attribute("y").as_float()).c_str();
    shifted.append_copy(original);
}

// Works from the parent down. InlineUse must run before the children are visited, since that is
// how the copied elements get their own classes and uses resolved.
void Flatten(pugi::xml_node element, const StringMap<std::string>& classes, int depth) {
    const std::string_view name = element.name();
    if (std::ranges::count(kUndrawable, name)) throw Fault("<{}> cannot be drawn", name);
    if (depth > kDeepestNesting) throw Fault("elements are nested too deeply");
    ApplyClasses(element, classes);
    if (name == "use") InlineUse(element);
    for (const pugi::xml_node child : element.children()) Flatten(child, classes, depth + 1);
}

Vec4 ParseBorder(std::string_view text) {
    std::vector<float> edges;
    // A word that is no number becomes -1 and is then refused together with real negatives. No
    // words give four zeros, and `8` gives 8 on all sides; two or three words are refused.
    for (const std::string& word : SplitWords(text)) edges.push_back(ParseFloat(word).value_or(-1));
    if (edges.size() <= 1) edges.resize(4, edges.empty() ? 0 : edges[0]);
    if (edges.size() != 4 || std::ranges::min(edges) < 0)
        throw Fault("data-slice takes one width, or left, top, right and bottom");
    return {edges[0], edges[1], edges[2], edges[3]};
}

void BakeSvg(Job& job, const std::string& name) {
    const std::string document = job.ReadContent(job.Source());
    try {
        job.Write(Picture::PathOf(name), DrawSvg(document, job.ReadContent("pictures/styles.css")).Save());
    } catch (const Fault& fault) {
        throw ContentError(fmt::format("content/{}: {}", job.Source(), fault.what()));
    }
}

// Must stay above the recipes: objects in one file are set up from top to bottom, and both recipes
// read it.
const std::vector<std::string_view> kCode = {"tools/bake/picture/Svg.cpp", "src/platform/render/Picture.cpp"};

KORVANE_RECIPE({.name = "drawing", .folder = "pictures", .ending = ".svg", .code = kCode, .run = [](Job& job) {
                    BakeSvg(job, job.Name());
                }});
KORVANE_RECIPE({.name = "interface art", .folder = "ui", .ending = ".svg", .code = kCode, .run = [](Job& job) {
                    // The prefix keeps interface art apart from a drawing of the same name.
                    BakeSvg(job, "ui/" + job.Name());
                }});

}  // namespace

PictureData DrawSvg(std::string_view document, std::string_view styles) {
    pugi::xml_document tree;
    if (const auto parsed = tree.load_buffer(document.data(), document.size()); !parsed) {
        // Newlines before the place where parsing stopped, plus one, give the line number.
        throw Fault("line {}: {}", 1 + std::ranges::count(document.substr(0, parsed.offset), '\n'),
                    parsed.description());
    }
    pugi::xml_node svg = tree.child("svg");
    // With no `<svg>` at the root the node is null and its attributes read as 0, so the check
    // below covers that case too.
    const Vec2 size{svg.attribute("width").as_float(), svg.attribute("height").as_float()};
    if (size.x < 1 || size.y < 1) throw Fault("<svg> needs a width and a height");
    Flatten(svg, ParseStyles(styles), 0);

    // A 64 by 32 icon is drawn at 128 by 64, unless `data-density` says otherwise.
    const float density = svg.attribute("data-density").as_float(std::max(size.x, size.y) <= kLargestDoubled ? 2 : 1);
    // Has to be added while the size is still the drawn one. Without it, the larger width and
    // height would enlarge the canvas and not the art.
    if (!svg.attribute("viewBox")) svg.append_attribute("viewBox") = fmt::format("0 0 {} {}", size.x, size.y).c_str();
    svg.attribute("width") = RoundToInt(size.x * density);
    svg.attribute("height") = RoundToInt(size.y * density);
    std::ostringstream flat;
    svg.print(flat, "", pugi::format_raw);

    PictureData picture = PictureData::Decode(flat.str());
    picture.density = density;
    // Widths are written in the drawing's units and needed in pixels, so 8 at a density of 2
    // becomes 16.
    picture.border = ParseBorder(svg.attribute("data-slice").value()) * density;
    picture.repeats = svg.attribute("data-repeat").as_bool();
    return picture;
}

}  // namespace korvane::bake
