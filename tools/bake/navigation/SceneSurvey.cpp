/*
 * Answers questions about a baked scene from two copies of it: the blueprint tells what was
 * written, the diorama where things stand and what they block. An object's index is the same in
 * both, which is how a question crosses from one to the other.
 */
#include "bake/navigation/SceneSurvey.h"

#include <algorithm>

#include "platform/navigation/NavSurface.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneLoader.h"

namespace korvane::bake {
namespace {

const Blueprint::Part* PartOfType(const Blueprint::Object& object, std::string_view type) {
    const auto found =
        std::ranges::find(object.components, type, [](const Blueprint::Part& part) { return part.type->name; });
    return found == object.components.end() ? nullptr : &*found;
}

}  // namespace

// The diorama is built from the scene, so the scene must stay declared before it in the class.
SceneSurvey::SceneSurvey(Job& job, const std::string& sceneName)
    : scene(Blueprint::Load(job.ReadAsset(SceneLoader::PathOf(sceneName)))),
      diorama(job, scene),
      walls{NavSurface::kSolidWorld, NavSurface::kBreakableProps} {}

std::vector<SceneObject*> SceneSurvey::ObjectsWith(std::string_view componentType) const {
    std::vector<SceneObject*> found;
    for (size_t i = 0; i < scene.objects.size(); ++i) {
        if (PartOfType(scene.objects[i], componentType)) found.push_back(diorama.Objects()[i]);
    }
    return found;
}

Json SceneSurvey::FieldOf(const SceneObject& object, std::string_view componentType, std::string_view field) const {
    // The object is found by its address, so it has to be one of this survey's own. Any other
    // gives an index past the end, and `at` throws.
    const auto index = std::ranges::find(diorama.Objects(), &object) - diorama.Objects().begin();
    const Blueprint::Part* part = PartOfType(scene.objects.at(index), componentType);
    if (!part) return {};
    const auto found =
        std::ranges::find(part->fields, field, [](const Blueprint::Field& one) { return one.info->name; });
    return found == part->fields.end() ? Json() : found->value;
}

bool SceneSurvey::IsInsideWall(const Vec3& point) const { return Physics::IsInside(point, walls); }

bool SceneSurvey::CanReach(const Vec3& from, const Vec3& target, float reach) const {
    // Comes before the path is asked for, so that a gate switched since the last question counts.
    Navigation::ReviewObstacles();
    const std::vector<Vec3> way = Navigation::CalculatePath(from, target).Corners();
    if (way.empty()) return false;
    Vec3 nearest = way.back();
    // Slides the end of the path up the body to the target's height. With feet at 0, a target at
    // 0.5 adds no height to the distance, and one overhead is measured from the top of the head.
    nearest.y = Clamp(target.y, nearest.y, nearest.y + NavWalker::kHeight);
    return Distance(nearest, target) <= reach;
}

bool SceneSurvey::CanSee(const Vec3& eye, const SceneObject& target, float height) const {
    const std::optional<RayHit> hit = Physics::Linecast(eye, target.Position() + kUp * height, walls);
    // The first hit decides: a wall in front hides the target, while its own collider or a child's
    // does not.
    return !hit || hit->collider->Object().IsWithin(target);
}

}  // namespace korvane::bake
