/*
 * Filters the blueprint's components by type name before the engine builds anything, so the others
 * are never created; fields are filled in only after all the objects exist.
 */
#include "bake/navigation/Diorama.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace korvane::bake {
namespace {

constexpr std::string_view kKept[] = {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider",
                                      "RigidBody",   "NavSurface",     "NavObstacle"};

}  // namespace

Diorama::Diorama(Job& job, Blueprint scene) : engine({.assets = job.AssetFolder()}) {
    job.WatchEngine();
    for (Blueprint::Object& object : scene.objects) {
        std::erase_if(object.components, [](const Blueprint::Part& part) { return !Keeps(part.type->name); });
    }
    objects = theScene->Build(scene, nullptr);
    scene.SetFields(objects);
    // Only objects without a parent are refreshed here, and only once the fields are set.
    for (SceneObject* object : objects) {
        if (!object->Parent()) theScene->RefreshActive(*object);
    }
}

bool Diorama::Keeps(std::string_view componentType) { return std::ranges::count(kKept, componentType) != 0; }

}  // namespace korvane::bake
