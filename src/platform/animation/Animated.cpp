#include "platform/animation/Animated.h"

#include <algorithm>

#include "platform/core/Global.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace korvane {

class AnimationWorld : public Referable {
public:
    AnimationWorld() { Engine::At(Phase::Animation).Connect(*this, &AnimationWorld::RunFrame); }

    void Join(Animated& member) {
        if (!std::exchange(member.listed, true)) members.emplace_back(member);
    }

private:
    void RunFrame() {
        // By index: an event may switch on further members, which are then posed before they are first drawn.
        for (size_t i = 0; i < members.size(); ++i) {
            Animated* member = members[i].Get();
            if (!member || !member->IsLive()) continue;
            member->Guard([member] { member->Animate(member->realTime ? Time::RealDelta() : Time::Delta()); });
        }
        std::erase_if(members, [](const Ref<Animated>& member) {
            if (member) member->listed = member->IsLive();
            return !member || !member->listed;
        });
    }

    std::vector<Ref<Animated>> members;
};

namespace {

Global<AnimationWorld> world;

void Fire(const ClipEvent& event, SceneObject& object) {
    const ComponentType& type = ComponentType::Require(event.component);
    for (Ref<SceneObject> holder = object; holder; holder = holder->Parent()) {
        Component* receiver = ComponentOf(*holder, type);
        if (!receiver) continue;
        FieldContext context;
        type.RequireOperation(event.operation).Bind(event.arguments, context)(*receiver);
        return;
    }
    throw Fault("no {} hears the event {}", event.component, event.operation);
}

}  // namespace

void Animated::OnEnable() {
    world->Join(*this);
    Wake();
}

void Animated::OnDisable() {
    if (!Object().IsActive()) Reset();
}

void Animated::Pose(std::span<const Blend> layers) {
    const bool wasStill = std::exchange(still, std::ranges::all_of(layers, &Blend::IsStill));
    if (still && wasStill) return;
    for (const Blend& layer : layers) mixer.Add(Object(), layer);
    mixer.Apply();
}

void Animated::FireEvents() {
    for (const ClipEvent* event : std::exchange(dueEvents, {})) {
        Guard([&] { Fire(*event, Object()); });
    }
}

}  // namespace korvane
