#include "platform/scene/SceneLoader.h"

#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/Strings.h"
#include "platform/scene/Blueprint.h"
#include "platform/scene/Scene.h"

namespace korvane {
namespace {

/// The heap keeps what is freed while a scene plays, for the renderer's sake, so the scene before this one would
/// stay resident for good. A change of scene is the moment to hand it back to the system.
void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

std::string SceneLoader::PathOf(std::string_view scene) { return fmt::format("scenes/{}.tree", scene); }

void SceneLoader::Request(std::string_view scene) {
    if (!Assets::Exists(PathOf(scene))) throw Fault("there is no scene \"{}\"", scene);
    requested = scene;
}

const std::vector<std::string>& SceneLoader::Order() {
    if (!order) order = Split(Assets::TryRead("scenes/order.txt").value_or(""), '\n');
    return *order;
}

void SceneLoader::FinishChange() {
    if (!requested) return;
    const std::string scene = *std::exchange(requested, std::nullopt);
    const auto began = std::chrono::steady_clock::now();
    CatchFaults(PathOf(scene), [&] { Change(scene); });
    lastLoadMilliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - began).count();
}

void SceneLoader::Change(const std::string& scene) {
    const Blueprint blueprint = Blueprint::Load(Assets::Read(PathOf(scene)));

    theScene->Clear(Scene::Spare::Kept);
    unloaded.Raise();
    current = scene;
    ++loadCount;
    theClock->sceneLoaded = theClock->game;

    std::vector<SceneObject*> built = theScene->Build(blueprint, nullptr);
    blueprint.SetFields(built);
    std::erase_if(built, [](const SceneObject* object) { return object->Parent() != nullptr; });
    theScene->RefreshActive(built);
    loaded.Raise();
    theScene->RunPendingStarts();
    Assets::ReleaseUnused();
    GiveBackFreedMemory();
}

}  // namespace korvane
