/*
 * Checks that the settings are sections of single values, then passes the file on unchanged.
 */
#include "bake/core/Job.h"
#include "bake/core/Recipe.h"

namespace korvane::bake {
namespace {

constexpr const char* kSettings = "settings.yaml";

void BakeSettings(Job& job) {
    for (const Node::Entry& section : job.Load(kSettings).Entries()) {
        for (const auto& [key, value] : section.value.Entries()) {
            if (!value.IsScalar()) value.Fail("the setting {}.{} needs one text or number", section.key, key);
        }
    }
    // Writes the text as it was read, not the parsed nodes, so nothing is reformatted.
    job.Write(kSettings, job.ReadContent(kSettings));
}

KORVANE_RECIPE({.name = "settings", .code = {"tools/bake/tables"}, .run = BakeSettings});

}  // namespace
}  // namespace korvane::bake
