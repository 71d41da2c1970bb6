/*
 * Packs baked assets into bundles, two for each entry of the downloads list: one from its `scene`
 * assets and one from its `resources`. A bundle's version is a hash over the paths and contents it
 * holds, so it can be worked out before anything is packed. The same version goes into the bundle
 * and into the BundleVersions table, at the index of the bundle's group.
 */
#include "bake/core/Recipe.h"
#include "bake/tables/TableFile.h"
#include "frontend/download/BundleNames.h"
#include "platform/core/Hash.h"
#include "platform/storage/Bundle.h"
#include "state/MissionFacts.h"

namespace korvane::bake {
namespace {

constexpr const char* kDownloads = "downloads.yaml";

using Entries = std::map<std::string, std::string>;

/// Each listed asset, or every asset below a listed folder.
Entries Gather(Job& job, const Node& list) {
    // A map, so an asset reached twice, by name and through its folder, is packed once, and the
    // order of the list does not matter.
    Entries entries;
    for (const Node& item : list.OneOrMany()) {
        const std::string& path = item.Text();
        if (job.HasAsset(path)) {
            entries[path] = job.ReadAsset(path, item);
            continue;
        }
        const std::vector<std::string> below = job.ListAssets(path);
        if (below.empty()) item.Fail("no baked asset is at or below {}", path);
        for (const std::string& each : below) entries[each] = job.ReadAsset(each, item);
    }
    return entries;
}

/// The same entries give the same version, whatever the zip makes of them.
std::string VersionOf(const Entries& entries) {
    // Paths are hashed along with contents, so a renamed asset also changes the version.
    std::string listing;
    for (const auto& [path, bytes] : entries)
        listing.append(path).append(1, '\0').append(ContentHash(bytes)).append("\n");
    return ContentHash(listing);
}

struct Groups {
    // A group that no bundle takes keeps this starting version, so the table has a row for each
    // group.
    std::vector<std::string> versions = std::vector<std::string>(kBundleGroups, ContentHash(""));
    std::vector<bool> taken = std::vector<bool>(kBundleGroups, false);

    void Take(const Node& group, const std::string& version) {
        const int index = group.As<int>();
        // Must come before `taken` is read, since the index is straight from the file.
        if (index < 0 || index >= kBundleGroups) group.Fail("a bundle group is from 0 to {}", kBundleGroups - 1);
        if (taken[index]) group.Fail("group {} already has its bundle", index);
        taken[index] = true;
        versions[index] = version;
    }
};

void BakeBundles(Job& job) {
    const std::string extension = job.Load("settings.yaml")["content"]["bundleExtension"].Text();
    Groups scenes, resources;
    for (const Node::Entry& scene : job.Load(kDownloads).Entries()) {
        for (const bool isScene : {true, false}) {
            const Entries entries = Gather(job, scene.value[isScene ? "scene" : "resources"]);
            const std::string version = VersionOf(entries);
            (isScene ? scenes : resources).Take(scene.value[isScene ? "sceneGroup" : "resourceGroup"], version);
            job.Write(fmt::format("{}/{}", kPackagedBundles, BundleFileName(scene.key, isScene, extension)),
                      Bundle::Pack(entries, version));
        }
    }
    // Written last, when each bundle has claimed its group.
    WriteTable(job, "BundleVersions", {{"Scenes", scenes.versions}, {"Resources", resources.versions}});
}

KORVANE_RECIPE({.name = "bundles",
                .stage = Stage::Packs,
                .code = {"tools/bake/scene/BundleRecipe.cpp", "src/frontend/download",
                         "src/platform/storage/Bundle.cpp"},
                .run = BakeBundles});

}  // namespace
}  // namespace korvane::bake
