/*
 * Turns stored object trees into live copies in the scene. A copy is built and given its fields
 * while still inactive, and `RefreshActive` then switches it on as the last step.
 */
#include "platform/scene/Template.h"

#include "platform/scene/Blueprint.h"
#include "platform/scene/Scene.h"

namespace korvane {
namespace {

SceneObject& BuildAsleep(const Template& source, SceneObject* parent) {
    const Blueprint& blueprint = *source->blueprint;
    const std::vector<SceneObject*> built = theScene->Build(blueprint, parent);
    blueprint.SetFields(built);
    return *built.front();
}

}  // namespace

TemplateData TemplateData::Load(std::string_view bytes) {
    auto blueprint = std::make_shared<const Blueprint>(Blueprint::Load(bytes));
    // `BuildAsleep` takes the first built object as the root, so there must be one.
    if (blueprint->objects.empty()) throw Fault("the template is empty");
    return {std::move(blueprint)};
}

SceneObject& Spawn(const Template& source, Ref<SceneObject> parent) {
    SceneObject& copy = BuildAsleep(source, parent.Get());
    theScene->RefreshActive(copy);
    return copy;
}

SceneObject& Spawn(const Template& source, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    // Checked before building, so a refused pose leaves no half-made copy in the scene.
    if (!IsFinite(position) || !IsFinite(rotation)) throw Fault("{} cannot be put at no finite place", source.Name());
    SceneObject& copy = BuildAsleep(source, parent.Get());
    copy.SetPose(position, rotation);
    theScene->RefreshActive(copy);
    return copy;
}

}  // namespace korvane
