/*
 * Keeps the list of recipes, built on first use because registration runs while static variables
 * are being initialised.
 */
#include "bake/core/Recipe.h"

namespace korvane::bake {
namespace {

std::vector<Recipe>& Recipes() {
    static std::vector<Recipe> recipes;
    return recipes;
}

}  // namespace

bool Register(Recipe recipe) {
    Recipes().push_back(std::move(recipe));
    return true;
}

const std::vector<Recipe>& AllRecipes() { return Recipes(); }

}  // namespace korvane::bake
