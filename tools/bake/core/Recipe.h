#pragma once

#include <string_view>
#include <vector>

#include "bake/core/Job.h"
#include "platform/core/Macros.h"

/// Registers a recipe from its own source file:
///
///     KORVANE_RECIPE({.name = "sound", .stage = Stage::Assets, .folder = "sounds",
///                     .code = {"tools/bake/sound"}, .run = BakeSound});
#define KORVANE_RECIPE(...)                                                  \
    [[maybe_unused]] static const bool KORVANE_JOIN(kRegistered, __LINE__) = \
        ::korvane::bake::Register(::korvane::bake::Recipe __VA_ARGS__)

namespace korvane::bake {

/// A job may read what the jobs of earlier stages wrote.
enum class Stage { Assets, Places, Scenes, Pictures, Packs, Checks };

/// How one kind of content becomes assets.
struct Recipe {
    std::string_view name;
    Stage stage = Stage::Assets;
    /// A job runs for each file below this content folder whose name has this ending, but for those in a folder or
    /// with a name that begins with "_": these are only read by others. With no folder, one job runs.
    std::string_view folder;
    std::string_view ending = ".yaml";
    /// The source files and folders, from the top of the checkout, whose code decides the result. A change to them
    /// runs the jobs again. With none, every new build of the baker does.
    std::vector<std::string_view> code;
    void (*run)(Job& job) = nullptr;
};

bool Register(Recipe recipe);
const std::vector<Recipe>& AllRecipes();

}  // namespace korvane::bake
