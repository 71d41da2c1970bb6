#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/navigation/Diorama.h"
#include "platform/scene/LayerMask.h"

namespace korvane::bake {

/// What a content check may ask of a baked scene. Objects are as active as the scene has them; switch on a
/// mission's own with `SetActive` first, or switch a gate off to ask about what lies behind it.
class SceneSurvey {
public:
    SceneSurvey(Job& job, const std::string& sceneName);

    /// The objects that carry such a component in the game, inactive ones too.
    std::vector<SceneObject*> ObjectsWith(std::string_view componentType) const;
    /// The value that the scene gives a field, or null.
    Json FieldOf(const SceneObject& object, std::string_view componentType, std::string_view field) const;

    bool IsInsideWall(const Vec3& point) const;
    /// Whether someone at `from` can walk to within `reach` of `target`, measured to any height of their body.
    bool CanReach(const Vec3& from, const Vec3& target, float reach = 1) const;
    /// What belongs to `target` itself does not hide it. The point looked at is `height` above it.
    bool CanSee(const Vec3& eye, const SceneObject& target, float height = 0) const;

private:
    Blueprint scene;
    Diorama diorama;
    LayerMask walls;
};

}  // namespace korvane::bake
