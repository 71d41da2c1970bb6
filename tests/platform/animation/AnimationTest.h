#pragma once

#include "bake/animation/ClipBaker.h"
#include "bake/animation/MachineBaker.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "support/EngineTest.h"

namespace korvane {

/// Has a field of each kind that clips treat differently, and notes the events that it hears.
class AnimationProbe : public Component {
public:
    Color tint;
    std::string text = "rest";
    std::vector<std::string> heard;

    void Hear(const std::string& what) { heard.push_back(what); }
};

/// An object with a probe and a child "Arm", animated by a file that the test writes out.
class AnimationTest : public EngineTest {
protected:
    static ClipSet ClipsOf(std::string_view yaml, const std::vector<bake::PosedBone>& skeleton = {}) {
        return ClipSet(
            std::make_shared<const ClipSetData>(bake::BakeClips(bake::Node::Parse(yaml, "test.yaml"), skeleton)));
    }
    static StateMachine MachineOf(std::string_view yaml) {
        const bake::Node animator = bake::Node::Parse(yaml, "test.yaml")["animator"];
        return StateMachine(std::make_shared<const StateMachineData>(bake::BakeMachine(animator, ClipsOf(yaml))));
    }
    ClipPlayer& PlayerOf(std::string_view yaml) {
        return object.Add<ClipPlayer>([&](ClipPlayer& player) { player.clips = ClipsOf(yaml); });
    }
    Animator& AnimatorOf(std::string_view yaml) {
        return object.Add<Animator>([&](Animator& animator) { animator.machine = MachineOf(yaml); });
    }
    float ArmX() const { return arm.LocalPosition().x; }

    SceneObject& object = SceneObject::Create("Animated");
    SceneObject& arm = SceneObject::Create("Arm", object);
    AnimationProbe& probe = object.Add<AnimationProbe>();
};

}  // namespace korvane
