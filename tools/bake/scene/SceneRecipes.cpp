/*
 * Bakes scene and template files by loading each one, expanding it into a tree of objects and
 * compiling that tree. Another recipe writes the order of the scenes, one name to a line, and
 * tells the job that each of them is needed.
 */
#include "bake/core/Recipe.h"
#include "bake/scene/Draft.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/Template.h"

namespace korvane::bake {
namespace {

void BakeScene(Job& job) {
    // Expand fills the tree with pointers to `draft.root`, so the draft must not be copied or
    // moved afterwards.
    Draft draft{.job = job, .document = job.Load(job.Source()), .isScene = true};
    if (!draft.document["objects"]) draft.document.Fail("a scene needs \"objects\"");
    Expand(draft);
    job.Write(SceneLoader::PathOf(job.Name()), Compile(draft));
}

void BakeTemplate(Job& job) {
    Draft draft{.job = job, .document = job.Load(job.Source())};
    // Nothing is written for an embedded template. Others can still use it, since expanding reads
    // its source file and not a baked asset.
    if (draft.document["embedded"].Or(false)) return;
    Expand(draft);
    job.Write(Template::PathOf(job.Name()), Compile(draft));
}

void BakeSceneOrder(Job& job) {
    std::vector<std::string> names;
    for (const Node& scene : job.Load("scene-order.yaml").OneOrMany()) {
        names.push_back(scene.Text());
        job.Need(SceneLoader::PathOf(scene.Text()), scene);
    }
    job.Write("scenes/order.txt", Join(names, "\n"));
}

// These name no code: any component may have changed with the baker.
KORVANE_RECIPE({.name = "scene", .stage = Stage::Scenes, .folder = "scenes", .run = BakeScene});
KORVANE_RECIPE({.name = "template", .stage = Stage::Scenes, .folder = "templates", .run = BakeTemplate});
KORVANE_RECIPE({.name = "scene order", .stage = Stage::Scenes, .run = BakeSceneOrder});

}  // namespace
}  // namespace korvane::bake
