// Copies the fonts that content/ui/_fonts.yaml names from the system's packages into the assets.

#include "bake/core/Job.h"
#include "bake/core/Recipe.h"

namespace korvane::bake {
namespace {

void CopyFonts(Job& job) {
    const Node fonts = job.Load("ui/_fonts.yaml");
    for (const auto& [name, file] : fonts.Entries()) {
        job.Write("fonts/" + name + ".ttf", file.Check([&, path = file.Text()] { return job.ReadSystemFile(path); }));
    }
}

}  // namespace

KORVANE_RECIPE({.name = "fonts", .folder = "", .code = {"tools/bake/interface/Fonts.cpp"}, .run = CopyFonts});

}  // namespace korvane::bake
