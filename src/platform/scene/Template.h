#pragma once

#include <string>

#include "platform/core/Assets.h"
#include "platform/scene/SceneObject.h"

namespace korvane {

struct Blueprint;

/// A stored tree of objects, from content/templates.
struct TemplateData {
    static constexpr std::string_view kFolder = "templates", kExtension = ".tree";
    static constexpr bool kPreload = true;
    static TemplateData Load(std::string_view bytes);

    std::shared_ptr<const Blueprint> blueprint;
};

using Template = Asset<TemplateData>;

// A copy has had its `OnCreate` when these return and gets `OnStart` before its first frame or physics step, so its
// creator can set fields in between.

/// With the template's own pose, relative to `parent`.
SceneObject& Spawn(const Template& source, Ref<SceneObject> parent = {});
/// At a pose in the world.
SceneObject& Spawn(const Template& source, Vec3 position, Quat rotation = kNoRotation, Ref<SceneObject> parent = {});

}  // namespace korvane
