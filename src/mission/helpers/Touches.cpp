// Small components that answer fingers and keys directly, outside the interface's controls.

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Template.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Gui.h"

namespace korvane {
namespace {

Ref<SceneObject> ObjectBehind(const Finger& finger) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const ViewRay ray = camera->ScreenToRay(finger.position);
    const auto hit = Physics::Raycast(ray.origin, ray.direction, kInfinity);
    return hit ? &hit->collider->Object() : nullptr;
}

}  // namespace

/// Turns fingers into messages, once a physics step: to its own object, and to whatever in the world lies behind them.
class TouchLogic : public Component {
    void OnPhysicsStep() override {
        // In the order of `FingerPhase`.
        constexpr struct {
            const char *onFrame, *anywhere, *inWorld;
        } kMessages[] = {{"OnTouchBegan", "OnTouchBeganAnyWhere", "OnTouchBegan3D"},
                         {"OnTouchMoved", "OnTouchMovedAnywhere", "OnTouchMoved3D"},
                         {"OnTouchStayed", "OnTouchStayedAnywhere", "OnTouchStayed3D"},
                         {"OnTouchEnded", "OnTouchEndedAnywhere", "OnTouchEnded3D"}};

        const Ref<Frame> frame = Get<Frame>();
        for (const Finger& finger : Input::Fingers()) {
            if (finger.cancelled) continue;
            const auto& messages = kMessages[static_cast<int>(finger.phase)];
            if (frame && frame->ScreenRect().Contains(finger.position)) Object().Send(messages.onFrame);
            Object().Send(messages.anywhere);
            if (const auto touched = ObjectBehind(finger)) touched->Send(messages.inWorld);
        }
    }
};

/// Slides an object along its right axis with a sideways swipe.
class Draggable : public Component {
public:
    Ref<SceneObject> m_transform;
    float minSwipeDist = 10;  ///< pixels
    float scrollSpeed = 10;

private:
    void OnFrame() override {
        for (const Finger& finger : Input::Fingers()) {
            switch (finger.phase) {
                case FingerPhase::Began: startPos = finger.position; break;
                case FingerPhase::Moved: startScroll |= std::abs(finger.position.x - startPos.x) > minSwipeDist; break;
                case FingerPhase::Stationary:
                    startScroll = false;
                    startPos = finger.position;
                    break;
                case FingerPhase::Ended: break;
            }
            if (!startScroll) continue;
            Log::Info("Delta: {}", finger.delta.x);
            m_transform->Move(m_transform->Right() * scrollSpeed * finger.delta.x * Time::Delta());
        }
    }

    Vec2 startPos{};
    bool startScroll = false;
};

/// A press on its collider knocks its body backward and lets it fall. The scene's `TouchLogic` tells it of the press.
class Force : public Component {
public:
    void OnTouchBegan3D() {
        constexpr float kPush = 600;
        Get<RigidBody>()->AddForce(-Forward() * kPush);
        Get<RigidBody>()->useGravity = true;
    }
};

/// Throws a ball at each press of the fire button.
class Throw : public Component {
public:
    Template ball;
    float throwPower = 10;

private:
    void OnFrame() override {
        if (!Input::Pressed(NamedButton::Fire1)) return;
        Spawn(ball, Position(), Rotation()).Get<RigidBody>()->SetVelocity(Forward() * throwPower);
    }
};

class KeyCodeDebugger : public Component {
public:
    std::string lastKey = "none";

private:
    void OnFrame() override {
        for (const Key key : Input::PressedKeys()) {
            lastKey = NameOf(key);
            Log::Info("KeyCode down: {}", lastKey);
        }
    }

    void OnImmediateDraw() override { Gui::Text({0, 0, 200, 150}, "Last Key Pressed = " + lastKey); }
};

KORVANE_COMPONENT(TouchLogic);
KORVANE_COMPONENT(Draggable, FIELDS(m_transform, minSwipeDist, scrollSpeed));
KORVANE_COMPONENT(Force, OPERATIONS(OnTouchBegan3D));
KORVANE_COMPONENT(Throw, FIELDS(ball, throwPower));
KORVANE_COMPONENT(KeyCodeDebugger, FIELDS(lastKey));

}  // namespace korvane
