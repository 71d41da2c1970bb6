/*
 * Moves the scene's roots, except on-screen ones, back by this object's offset once it passes the
 * threshold. Distances between moved objects stay the same: 720 and 730 become 0 and 10.
 */
#include "player/body/WorldRecenter.h"

#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "state/Layers.h"

namespace korvane {
namespace {

bool IsOnScreen(const SceneObject& object) {
    const auto canvas = object.Get<Canvas>();
    return object.Layer() == Layers::kOverlays || (canvas && !canvas->inWorld);
}

}  // namespace

KORVANE_COMPONENT(WorldRecenter, FIELDS(threshold, removeParent));

void WorldRecenter::OnStart() {
    const Ref<SceneObject> parent = Object().Parent();
    if (!removeParent || !parent) return;
    // Loops over a copy, because SetParent changes the parent's own list of children.
    for (SceneObject* child : List<SceneObject*>(parent->Children())) child->SetParent({});
    parent->Destroy();
}

void WorldRecenter::OnLateFrame() {
    const Vec3 offset = Position();
    if (Length(offset) <= threshold) return;
    // CameraKick reads this time to jump along instead of gliding after the shift.
    worldRecenterTime = Time::Now();
    for (SceneObject* root : Scenes::Roots()) {
        if (!IsOnScreen(*root)) root->Move(-offset);
    }
}

}  // namespace korvane
