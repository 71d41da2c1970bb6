/*
 * Steers the registered agents over the mesh with Detour's dtCrowd, once per Update. For a member
 * on the mesh, Follow takes over moves made by the game, Plan sets the corridor to the goal and
 * Pace sets speed and acceleration; then dtCrowd moves its agents together, and Place writes the
 * results back to the scene objects. Positions inside are in the mesh's terms, turned by the map
 * at the edges. A member outlives its Detour slot: it can be taken off the mesh and put back
 * without being added again. Open must come before an Update that has members.
 */
#include "platform/navigation/detail/Crowd.h"

#include <algorithm>

#include "platform/navigation/detail/NavMap.h"
#include "platform/physics/Finite.h"
#include "platform/physics/Physics.h"

namespace korvane {

namespace {

// addAgent answers -1 once this many are on the mesh, which equals kOffMesh, so a surplus agent
// stands still and is tried again at the next Update.
constexpr int kMostAgents = 96;
constexpr float kLargestRadius = 1.5f;
/// Detour's corridors hold one more than this.
constexpr int kMostPolygons = 255;
/// A move by the game that is longer than this is a new start.
constexpr float kLongestNudge = 1;
constexpr float kArrived = 0.03f;
constexpr float kStill = 1e-3f;
constexpr float kSlowestTurningSpeed = 0.2f;
/// An agent stops and corners at least this hard, whatever its acceleration.
constexpr float kLeastBraking = 20;
constexpr float kNeighbourRange = 2.5f;
constexpr float kShortcutRange = 12;
/// The mesh only roughly follows the ground, which is sought this far above and below it.
constexpr float kGroundSearch = 0.6f;

Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }

void Store(const Vec3& v, float* target) { std::copy_n(&v.x, 3, target); }

}  // namespace

// The map must outlive the crowd, since dtCrowd keeps a pointer to the mesh. Copying the map's
// filter keeps agents off closed polygons.
void Crowd::Open(NavMap& newMap, LayerMask groundLayers) {
    map = &newMap;
    ground = groundLayers;
    crowd = std::make_unique<dtCrowd>();
    crowd->init(kMostAgents, kLargestRadius, &map->Mesh());
    *crowd->getEditableFilter(0) = map->Filter();

    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
}

void Crowd::Close() {
    for (Member& member : members) {
        // The slots die with dtCrowd. Clearing them lets a later Remove pass it by, and lets
        // members join the next mesh that is opened. Goals name polygons of the old mesh, so they
        // go too.
        member.slot = kOffMesh;
        member.agent->goal.reset();
    }
    crowd.reset();
    map = nullptr;
}

void Crowd::Remove(const NavAgent& agent) {
    const auto member = std::ranges::find(members, &agent, &Member::agent);
    if (member == members.end()) return;
    TakeOffMesh(*member);
    members.erase(member);
}

void Crowd::Update(float seconds) {
    if (members.empty()) return;
    for (Member& member : members) {
        dtCrowdAgent* walker = Follow(member);
        if (!walker) continue;
        Plan(member, *walker);
        Pace(*member.agent, *walker);
    }
    crowd->update(seconds, nullptr);
    for (Member& member : members) {
        if (member.slot != kOffMesh) Place(member, *crowd->getAgent(member.slot), seconds);
    }
}

dtCrowdAgent* Crowd::Follow(Member& member) {
    NavAgent& agent = *member.agent;
    const Vec3 here = map->ToMesh(agent.Position());
    // Place leaves the object's own position in leftAt, so the difference is what others moved it
    // since. Both are in the mesh's terms, so a shift of the world does not count.
    const Vec3 moved = here - std::exchange(member.leftAt, here);
    const bool sound = AcceptFinite("NavAgent", agent.speed, agent.acceleration, agent.angularSpeed,
                                    agent.stoppingDistance, agent.radius, agent.baseOffset);
    // Detour gives up the walking state when it finds no valid polygon under an agent, for
    // instance after that polygon was closed.
    const bool lost = member.slot != kOffMesh && crowd->getAgent(member.slot)->state != DT_CROWDAGENT_STATE_WALKING;
    if (!sound || lost || Length(moved) > kLongestNudge) TakeOffMesh(member);
    if (!sound) return nullptr;

    const Vec3 feet = map->ToMesh(agent.Feet());
    // An agent that has just been taken off is put back in the same call if there is floor near
    // its feet. Otherwise it is sought again at the next Update.
    if (member.slot == kOffMesh) {
        const std::optional<NavPoint> start = map->Locate(feet);
        const dtCrowdAgentParams parameters{.radius = agent.radius,
                                            .height = NavWalker::kHeight,
                                            .collisionQueryRange = kNeighbourRange,
                                            .pathOptimizationRange = kShortcutRange};
        if (start) member.slot = crowd->addAgent(&start->position.x, &parameters);
        return member.slot == kOffMesh ? nullptr : crowd->getEditableAgent(member.slot);
    }
    dtCrowdAgent* walker = crowd->getEditableAgent(member.slot);
    if (Length(Horizontal(moved)) > kStill) {
        // A small move slides along the mesh from the present polygon, so the corridor survives.
        // npos must follow, because Detour steers from there.
        walker->corridor.movePosition(&feet.x, &map->Query(), &map->Filter());
        Store(ToVec3(walker->corridor.getPos()), walker->npos);
    }
    return walker;
}

// Writes the corridor and target straight into the agent, in place of a request to Detour's path
// queue. A fresh agent has no target, so it is planned for at once.
void Crowd::Plan(Member& member, dtCrowdAgent& walker) {
    const std::optional<NavPoint>& goal = member.agent->goal;
    if (!goal) {
        crowd->resetMoveTarget(member.slot);
        return;
    }
    const NavPoint start{ToVec3(walker.npos), walker.corridor.getFirstPoly()};
    const NavPoint end = map->EndOfWay(start, *goal);
    const bool planned = walker.targetState != DT_CROWDAGENT_TARGET_NONE && walker.targetRef == end.polygon;
    if (!planned || member.plannedAtRevision != map->Revision()) {
        const std::vector<dtPolyRef> way = map->Corridor(start, end, kMostPolygons);
        walker.corridor.setCorridor(&end.position.x, way.data(), static_cast<int>(way.size()));
        walker.targetState = DT_CROWDAGENT_TARGET_VALID;
        walker.targetRef = end.polygon;
        member.plannedAtRevision = map->Revision();
    } else if (end.position != ToVec3(walker.targetPos) && walker.corridor.getLastPoly() == end.polygon) {
        walker.corridor.moveTargetPosition(&end.position.x, &map->Query(), &map->Filter());
    }
    Store(end.position, walker.targetPos);
}

// Allowed speed is the root of braking times distance. With speed 4, braking 20, radius 0.2, no
// stopping distance and 0.2 left, the root is 2 and easing 0.5, so 4 is asked for and Detour's
// halving makes it 2.
void Crowd::Pace(const NavAgent& agent, dtCrowdAgent& walker) {
    const float braking = std::max(agent.acceleration, kLeastBraking);
    float speed = agent.goal ? std::max(agent.speed, 0.f) : 0;
    if (speed > 0) {
        // It brakes at half of what it could, and Detour's own slowing over the last two radii is undone.
        const float left = WayLeft(walker, agent.stoppingDistance + speed * speed / braking);
        const float toGo = left - agent.stoppingDistance;
        const float easing = Clamp01(left / (2 * agent.radius));
        speed = toGo > kArrived ? std::min(speed, std::sqrt(braking * toGo) / easing) : 0;
    }

    const Vec3 velocity = ToVec3(walker.vel);
    // The agent's own acceleration applies while it speeds up roughly the way it wants to go;
    // slowing or turning back uses the stronger braking.
    const bool gathering = Length(velocity) < speed && Dot(velocity, ToVec3(walker.dvel)) >= 0;
    walker.params.radius = agent.radius;
    walker.params.maxSpeed = speed;
    walker.params.maxAcceleration = gathering ? std::max(agent.acceleration, 0.f) : braking;
    walker.params.updateFlags = speed > 0 ? DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS : 0;
    if (speed > 0 && walker.nneis > 0) walker.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

// Exact only within the horizon.
float Crowd::WayLeft(dtCrowdAgent& walker, float horizon) {
    const Vec3 here = ToVec3(walker.npos);
    const Vec3 end = ToVec3(walker.targetPos);
    const float straight = Distance(here, end);
    // A way is at least as long as the straight line, so beyond the horizon full speed is right
    // either way and the corners need not be worked out.
    if (straight > horizon) return straight;
    const std::span corridor(walker.corridor.getPath(), walker.corridor.getPathCount());
    return LengthAlong(map->Corners(here, end, corridor));
}

void Crowd::Place(Member& member, const dtCrowdAgent& walker, float seconds) {
    NavAgent& agent = *member.agent;
    agent.velocity = ToVec3(walker.vel);
    // Tiny steps are not lost: npos keeps them, and the object follows once they add up to kStill.
    if (Length(Horizontal(ToVec3(walker.npos) - member.leftAt)) < kStill) return;

    Vec3 feet = map->ToWorld(ToVec3(walker.npos));
    const std::optional<RayHit> floor = Physics::Raycast(feet + kUp * kGroundSearch, -kUp, 2 * kGroundSearch, ground);
    if (floor) feet.y = floor->point.y;
    Quat rotation = agent.Rotation();
    if (agent.angularSpeed > 0 && Length(agent.velocity) > kSlowestTurningSpeed) {
        rotation = RotateTowards(rotation, Euler(0, YawOf(agent.velocity), 0), agent.angularSpeed * seconds);
    }
    agent.Object().SetPose(feet + kUp * agent.baseOffset, rotation);
    // Read back after SetPose, or the next Follow would take the crowd's own step for a move by
    // the game.
    member.leftAt = map->ToMesh(agent.Position());
}

// The goal stays, so the agent sets out again once it is back on the mesh.
void Crowd::TakeOffMesh(Member& member) {
    if (member.slot != kOffMesh) crowd->removeAgent(std::exchange(member.slot, kOffMesh));
    member.agent->velocity = kZero;
}

}  // namespace korvane
