#pragma once

#include <map>

#include "platform/core/Global.h"
#include "platform/scene/Action.h"
#include "platform/scene/Template.h"

namespace korvane {

/// Notes each callback and operation as "Object.Event", and does what a test has asked of it there.
class Probe : public Component {
public:
    enum class Mood { Calm, Angry };
    struct Stop {
        Ref<SceneObject> at;
        float seconds = 1;
    };

    /// The events since the last call, joined by spaces.
    static std::string TakeEvents();

    int number = 0;
    Mood mood = Mood::Calm;
    Color tint;
    Ref<Probe> partner;
    List<Stop> route;
    Template child;
    Action action;
    std::map<std::string, std::function<void()>> reactions;

    void Note(const std::string& event);
    void Ping() { Note("Ping"); }

private:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnPhysicsStep() override { Note("Step"); }
    void OnFrame() override { Note("Frame"); }
    void OnLateFrame() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

}  // namespace korvane
