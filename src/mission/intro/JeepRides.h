#pragma once

#include "platform/scene/Component.h"
#include "state/Identifiers.h"

namespace korvane {

class Animator;

/// A jeep that a navigation agent drives from waypoint to waypoint. In any mission but its own it switches off its
/// root object.
class JeepRide : public Component {
public:
    List<Ref<SceneObject>> waypoints;
    int waypointIndex = 0;
    bool carstopped = false;
    Ref<Animator> animator;

protected:
    /// False in another mission.
    bool StaysFor(AllMissions mission);
    /// Answers whether it has reached the current waypoint.
    bool Drive(float speed);
    void SetStopped(bool stopped);
    bool IsOnLastLeg() const { return waypointIndex == waypoints.Count() - 1; }
};

/// The jeep that the player covers with a sniper rifle: it drives into an ambush.
class JeepMove : public JeepRide {
public:
    float timeTillStop = 5;  ///< its speed
    Ref<SceneObject> canvas;
    Ref<Collider> cube;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Arrive();
};

/// The jeep that the player rides away in. It stops at the minefield until that has been cleared.
class JeepMoveGetAway : public JeepRide {
public:
    JeepMoveGetAway() { carstopped = true; }

    float speed = 5;

    void StartJeep() { SetStopped(false); }
    void StopJeep() { SetStopped(true); }

private:
    void OnCreate() override { StaysFor(k_JungleNight_Getaway); }
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace korvane
