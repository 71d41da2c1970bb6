/*
 * Bakes materials and shaders, each by its own recipe. A material document is split into its
 * family members, and each is read once as a check before its fields are written as JSON. A shader
 * becomes one text with its includes pasted in.
 */
#include "bake/core/Recipe.h"
#include "platform/core/Strings.h"
#include "platform/render/Material.h"

namespace korvane::bake {
namespace {

constexpr int kDeepestInclude = 8;

void WriteMaterial(Job& job, const std::string& name, const Node& fields) {
    FieldContext context;
    // Read to check the fields and to learn the picture's name; what gets written is the fields
    // themselves.
    const MaterialData material = fields.Check([&] { return MaterialData::Read(fields.ToJson(), context); });
    if (material.picture) job.Need(Picture::PathOf(material.picture.Name()), fields["picture"]);
    job.Write(Material::PathOf(name), fields.ToJson().dump());
}

/// A file is one material, or holds a family of them under `materials`, which share its other keys.
void BakeMaterials(Job& job) {
    const Node document = job.Load(job.Source());
    if (!document["materials"]) return WriteMaterial(job, job.Name(), document);
    const Node shared = document.Without({"materials"});
    for (const auto& [name, fields] : document["materials"].Entries()) {
        // A member `wet` in a file named `rock` becomes `rock/wet`.
        WriteMaterial(job, job.Name() + "/" + name, shared.MergedWith(fields));
    }
}

std::string WithIncludes(Job& job, const std::string& path, int depth) {
    constexpr std::string_view kInclude = "#include ";
    // The depth limit is what ends a circle of includes. The shader itself has depth 0, so eight
    // levels below it are allowed and the ninth throws.
    if (depth > kDeepestInclude) throw ContentError(fmt::format("content/{}: includes itself", path));
    std::string whole;
    for (const std::string& line : Split(job.ReadContent(path), '\n')) {
        // The directive must begin in the first column; an indented one passes through as ordinary
        // text.
        const bool includes = line.starts_with(kInclude);
        // Paths start from the shaders folder, not from the including file. A file included twice
        // is pasted twice.
        whole += includes ? WithIncludes(job, fmt::format("shaders/{}", Trim(line.substr(kInclude.size()), "\" ")),
                                         depth + 1)
                          : line + "\n";
    }
    return whole;
}

void BakeShader(Job& job) { job.Write(job.Source(), WithIncludes(job, job.Source(), 0)); }

KORVANE_RECIPE({.name = "material",
                .folder = "materials",
                .code = {"tools/bake/picture/Materials.cpp", "src/platform/render/Material.cpp"},
                .run = BakeMaterials});
KORVANE_RECIPE({.name = "shader",
                .folder = "shaders",
                .ending = ".glsl",
                .code = {"tools/bake/picture/Materials.cpp"},
                .run = BakeShader});

}  // namespace
}  // namespace korvane::bake
