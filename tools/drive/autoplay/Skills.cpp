#include "drive/autoplay/Skills.h"

#include "ai/boss/BossAI.h"
#include "ai/damage/CharacterDamage.h"
#include "ai/damage/EnemyHealth.h"
#include "ai/vehicles/CarAI.h"
#include "ai/weapons/Launchers.h"
#include "mission/checkpoints/Checkpoint.h"
#include "mission/hazards/Security.h"
#include "mission/mines/LandMines.h"
#include "mission/objectives/GPSIndicator.h"
#include "mission/props/Props.h"
#include "mission/targets/Demolition.h"
#include "mission/targets/Errands.h"
#include "platform/core/Time.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "player/body/FPSPlayer.h"
#include "player/drone/Drone.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "state/Layers.h"

namespace korvane::drive {
namespace {

constexpr LayerMask kStopsShots{Layers::kDefault, Layers::kWorld,      Layers::kLooseProps,       Layers::kVehicles,
                                Layers::kEnemies, Layers::kBreakables, Layers::kHeadsAndHostages, Layers::kTargets};
/// A wrecked target goes up in flames, and a mine that is shot blows up.
constexpr float kTargetBlastBerth = 4;
constexpr float kMineBlastBerth = 5;
constexpr float kVehicleBlastBerth = 7;
/// A checkpoint is stood in for this long, so that whatever it starts has time to happen.
constexpr float kCheckpointPatience = 4;

/// The middle of the first of its colliders that a shot would meet.
std::optional<Vec3> ShootablePoint(Vec3 eye, const SceneObject& object) {
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
        if (collider->isTrigger || !collider->IsLive()) continue;
        const Vec3 point = collider->WorldBounds().Centre();
        const auto hit = Physics::Linecast(eye, point, kStopsShots);
        if (hit && hit->collider->Object().IsWithin(object)) return point;
    }
    return std::nullopt;
}

/// Where the drone is to go: the lit checkpoint, or else what the arrow points at.
Ref<SceneObject> FlightGoal() {
    for (const Ref<Checkpoint>& checkpoint : FindComponents<Checkpoint>()) {
        if (checkpoint->IsLit()) return checkpoint->Object();
    }
    const auto arrow = GPSIndicator::Instance();
    return arrow && arrow->target && arrow->target->IsActive() ? arrow->target : nullptr;
}

}  // namespace

bool Pilot::Fly(Hands& hands) {
    // Turning and going on are one finger, so the drone turns on the spot and then flies straight, from one corner of
    // its way to the next, as near to each as a careful pilot would go.
    constexpr float kOnCourse = 10;  // degrees
    constexpr float kAtCorner = 0.3f, kReplanSeconds = 2;
    const Ref<DroneMovementScript> drone = FindComponent<DroneMovementScript>();
    if (!drone || !drone->MobileButtons || !drone->MobileButtons->IsActive()) return false;
    const Ref<SceneObject> goal = FlightGoal();
    if (!goal) return true;

    const Vec3 at = drone->Position();
    if (Time::Now() < backingOffUntil && !IsBeamBehind(*drone)) return hands.Hold("Drone back"), true;
    if (Time::Now() < sidesteppingUntil) return hands.Hold(sidestep), true;
    const Vec3 ground = at - kUp * (at.y - goal->Position().y);
    if (Distance(goal->Position(), plannedFor) > 1 || Time::Now() > plannedAt + kReplanSeconds)
        Plan(ground, goal->Position());
    const auto wayTo = [&](Vec3 point) { return Horizontal(point - ground); };
    while (corners.size() > 1 && Length(wayTo(corners.back())) < kAtCorner) corners.pop_back();
    if (Length(wayTo(corners.back())) < kAtCorner) return true;

    const float off = DeltaAngle(YawOf(drone->Forward()), YawOf(wayTo(corners.back())));
    if (std::abs(off) > kOnCourse) {
        // Turning on the spot is no sign of being stuck.
        lastPlace = at;
        lastChecked = Time::Now();
        hands.Hold(off > 0 ? "Drone starboard" : "Drone port");
    } else {
        if (IsStuck(at)) {
            // Caught on a corner: back off, and then edge away from it to the freer side.
            backingOffUntil = Time::Now() + kBackOffSeconds;
            sidesteppingUntil = backingOffUntil + kBackOffSeconds;
            sidestep = FreeRoom(*drone, drone->Object().Right()) > FreeRoom(*drone, -drone->Object().Right())
                           ? "Drone right"
                           : "Drone left";
            plannedAt = -kReplanSeconds;
        }
        hands.Hold("Drone forward");
    }
    return true;
}

void Pilot::Plan(Vec3 from, Vec3 goal) {
    constexpr float kSearchReach = 4;
    const Vec3 start = Navigation::SamplePosition(from, kSearchReach).value_or(from);
    corners = Navigation::CalculatePath(start, goal).Corners();
    if (corners.empty()) corners = {goal};
    std::ranges::reverse(corners);
    plannedFor = goal;
    plannedAt = Time::Now();
}

bool Pilot::IsStuck(Vec3 at) {
    constexpr float kCheckSeconds = 1, kLeastProgress = 0.3f;
    if (Time::Now() < lastChecked + kCheckSeconds) return false;
    const bool stuck = Distance(at, lastPlace) < kLeastProgress;
    lastPlace = at;
    lastChecked = Time::Now();
    return stuck;
}

float Pilot::FreeRoom(const DroneMovementScript& drone, Vec3 direction) {
    constexpr float kLook = 1.5f;
    const auto hit = Physics::SphereCast(drone.Position(), kDroneBerth, direction, kLook, kStopsShots);
    return hit ? hit->distance : kLook;
}

bool Pilot::IsBeamBehind(const DroneMovementScript& drone) {
    // A pilot looks over his shoulder before he backs into a laser curtain.
    constexpr float kLookBehind = 1.5f;
    const auto beam = Physics::SphereCast(drone.Position(), kDroneBerth, -drone.Forward(), kLookBehind,
                                          LayerMask{Layers::kBreakables});
    return beam && beam->collider->Object().Get<LaserDetection>();
}

void AddSetPieceMarks(Vec3 eye, std::vector<Mark>& marks) {
    // The fleeing boss first, and a man with a rocket launcher before the riflemen: one rocket does what a long
    // burst does.
    for (Mark& mark : marks) {
        if (mark.object->Get<BossAI>() || mark.object->GetInChildren<BazookaFire>()) mark.isUrgent = true;
    }
    for (const Ref<DestructableObject>& target : FindComponents<DestructableObject>()) {
        if (target->destructed) continue;
        if (const auto point = ShootablePoint(eye, target->Object())) {
            marks.push_back({target->Object(), *point, 0.3f, false, kTargetBlastBerth});
        }
    }
    // An enemy vehicle burns out once it is shot enough; it blows up, so it is not shot from close by.
    for (const Ref<CarDamage>& vehicle : FindComponents<CarDamage>()) {
        if (vehicle->isExploded || vehicle->isFriendly) continue;
        if (const auto point = ShootablePoint(eye, vehicle->Object())) {
            marks.push_back({vehicle->Object(), *point, 0.8f, false, kVehicleBlastBerth});
        }
    }
    // What only a blast breaks, a shipment or a blockage, is blown up with the drum beside it.
    for (const Ref<BreakableObject>& drum : FindComponents<BreakableObject>()) {
        const auto isInReach = [&](const auto& thing) {
            return !thing->destroyed && Distance(thing->Position(), drum->Position()) < drum->radius;
        };
        const auto isBlocking = [&](const Ref<Hit>& piece) {
            return piece->GetInParents<BlockageManager>() && isInReach(piece);
        };
        if (drum->broken || (std::ranges::none_of(FindComponents<WeaponRepository>(), isInReach) &&
                             std::ranges::none_of(FindComponents<Hit>(), isBlocking)))
            continue;
        if (const auto point = ShootablePoint(eye, drum->Object())) {
            marks.push_back({drum->Object(), *point, 0.3f, false, drum->radius + 1});
        }
    }
    for (const Ref<MineScript>& mine : FindComponents<MineScript>()) {
        if (!mine->activated) continue;
        if (const auto point = ShootablePoint(eye, mine->Object())) {
            marks.push_back({mine->Object(), *point, 0.15f, false, kMineBlastBerth});
        }
    }
}

std::optional<Vec3> VantageOn(Vec3 feet, const SceneObject& quarry, int tries) {
    // Rings of spots round the foot of his perch, from near to far, the nearest way round from the player's side
    // first; a spot that was tried is passed over.
    constexpr float kEyeHeight = 1.7f, kChest = 1.1f, kReachable = 2;
    constexpr int kDirections = 12;
    const Ref<CharacterDamageHead> head = quarry.GetInChildren<CharacterDamageHead>();
    const Vec3 target = head ? head->Position() : quarry.Position() + kUp * kChest;
    const float height = target.y - feet.y;
    const Vec3 below(target.x, feet.y, target.z);
    const float towardsPlayer = YawOf(Length(Horizontal(feet - below)) > 1 ? feet - below : Vec3(0, 0, -1));
    int skipped = 0;
    for (const float reach : {height * 0.9f + 3, height * 1.4f + 5, height * 2 + 8}) {
        for (int i = 0; i < kDirections; ++i) {
            const int side = (i + 1) / 2 * (i % 2 ? 1 : -1);
            const Vec3 spot = below + Euler(0, towardsPlayer + side * 360.0f / kDirections, 0) * Vec3(0, 0, reach);
            const auto hit = Physics::Linecast(spot + kUp * kEyeHeight, target, kStopsShots);
            if (hit && !hit->collider->Object().IsWithin(quarry)) continue;
            if (!WalkingDistance(feet, spot, kReachable)) continue;
            if (skipped++ >= tries) return spot;
        }
    }
    return std::nullopt;
}

bool ShouldChase(const Mark& mark) { return mark.object && mark.object->Get<BossAI>(); }

bool IsAboard(const FPSPlayer& player) { return player.FPSWalkerComponent->IsRiding(); }

void AddSetPieceErrands(std::vector<Errand>& errands) {
    for (const Ref<EnemyHealth>& enemy : EnemyHealth::Living()) {
        if (enemy->Get<BossAI>()) errands.push_back({Errand::Kind::Objective, enemy->Object(), 1});
    }
    for (const Ref<Checkpoint>& checkpoint : FindComponents<Checkpoint>()) {
        if (checkpoint->IsLit())
            errands.push_back({Errand::Kind::Objective, checkpoint->Object(), kCheckpointPatience});
    }
}

}  // namespace korvane::drive
