// Small components that move their object, or keep it with another.

#include "mission/helpers/Motions.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "state/Tags.h"

namespace korvane {
namespace {

void TakeYaw(SceneObject& object, const SceneObject& of) {
    const Vec3 angles = object.EulerAngles();
    object.SetEulerAngles({angles.x, of.EulerAngles().y, angles.z});
}

}  // namespace

void FanRotation::OnFrame() {
    if (Time::Delta() > 0) fan->Rotate(Euler(0, speed, 0));
}

/// Hovers over its target.
class XYZFollow : public Component {
public:
    Ref<SceneObject> target;
    float yOffset = 0.75f;
    bool detachParent = false;
    bool allowYRotation = false;

private:
    void OnStart() override {
        if (detachParent) Object().SetParent(nullptr);
    }

    void OnFrame() override {
        if (!target) return;
        Object().SetPosition(target->Position() + kUp * yOffset);
        if (allowYRotation) TakeYaw(Object(), *target);
    }
};

/// Follows its target at its own height, and goes when the target does.
class XZFollow : public Component {
public:
    Ref<SceneObject> target;
    bool allowRotation = false;

private:
    void OnFrame() override {
        if (!target) return Object().Destroy();
        Object().SetPosition(Horizontal(target->Position()) + kUp * Position().y);
        if (allowRotation) TakeYaw(Object(), *target);
    }
};

/// Leaves its parent, and stays upright with its back to the grenade camera's view.
class ChildRotationLock : public Component {
    void OnCreate() override {
        target = FindWithTag(Tags::kGrenadeCam);
        Object().SetParent(nullptr);
    }

    void OnFrame() override {
        if (target) Object().SetEulerAngles({0, target->EulerAngles().y + 180, 0});
    }

    Ref<SceneObject> target;
};

class nullParent : public Component {
    void OnCreate() override { Object().SetParent(nullptr); }
};

/// Sends an agent to a place, once.
class dummyTarg : public Component {
public:
    Ref<NavAgent> agent;
    Ref<SceneObject> target;

private:
    void OnStart() override { agent->SetDestination(target->Position()); }
};

class StripAnimSpeed : public Component {
public:
    float speed = 1;

private:
    void OnStart() override { Get<Animator>()->speed = speed; }
};

/// Slides the picture over its mesh, by that much in each physics step.
class TextureOffsetIterate : public Component {
public:
    bool iterate = true;
    float xOffset = 0.01f;
    float yOffset = 0;

private:
    void OnPhysicsStep() override {
        if (iterate) Get<Renderer>()->pictureOffset += Vec2{xOffset, yOffset};
    }
};

KORVANE_COMPONENT(FanRotation, FIELDS(fan, speed));
KORVANE_COMPONENT(XYZFollow, FIELDS(target, yOffset, detachParent, allowYRotation));
KORVANE_COMPONENT(XZFollow, FIELDS(target, allowRotation));
KORVANE_COMPONENT(ChildRotationLock);
KORVANE_COMPONENT(nullParent);
KORVANE_COMPONENT(dummyTarg, FIELDS(agent, target));
KORVANE_COMPONENT(StripAnimSpeed, FIELDS(speed));
KORVANE_COMPONENT(TextureOffsetIterate, FIELDS(iterate, xOffset, yOffset));

}  // namespace korvane
