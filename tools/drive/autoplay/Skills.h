#pragma once

#include <vector>

#include "drive/autoplay/Eyes.h"
#include "drive/autoplay/Hands.h"
#include "drive/autoplay/Legs.h"

// What the autoplayer knows of a mission's set pieces, beside its enemies and supplies: which of the things that it is
// shown are to be shot, chased or walked to.
namespace korvane {
class DroneMovementScript;
}

namespace korvane::drive {

/// Adds the targets to wreck and the mines to set off that a shot from the eye would meet, and makes the fleeing boss
/// and the rocket men the first to shoot.
void AddSetPieceMarks(Vec3 eye, std::vector<Mark>& marks);

/// A spot on the ground, within walking reach, from which a shot would meet a man up on a walkway or a roof; the
/// next one round after each of `tries` that came to nothing.
std::optional<Vec3> VantageOn(Vec3 feet, const SceneObject& quarry, int tries);

/// Whether to keep walking after this mark while shooting at it: one who runs away.
bool ShouldChase(const Mark& mark);

/// Whether the player rides a vehicle, and so should stay where he is put.
bool IsAboard(const FPSPlayer& player);

/// Adds the set pieces worth walking to: the boss while he runs, and every lit checkpoint.
void AddSetPieceErrands(std::vector<Errand>& errands);

/// Flies the drone, by its buttons, along the way that the ground below would give to the lit checkpoint or the
/// arrow's target. Its camera is the player's view while it flies.
class Pilot {
public:
    /// False when there is no drone to fly, and the hands are the autoplayer's to use as it will.
    bool Fly(Hands& hands);

private:
    /// Whether flying on for a while has not taken it anywhere, as against a corner; it then backs off for a moment.
    bool IsStuck(Vec3 at);
    /// Whether backing off would touch a laser beam.
    static bool IsBeamBehind(const DroneMovementScript& drone);
    /// How far the drone could move that way before it met something, up to a short look.
    static float FreeRoom(const DroneMovementScript& drone, Vec3 direction);

    static constexpr float kBackOffSeconds = 0.4f;
    /// How far from a beam the drone is kept: its own size and a little more.
    static constexpr float kDroneBerth = 0.4f;

    void Plan(Vec3 from, Vec3 goal);

    std::vector<Vec3> corners;  ///< the way to go, the next corner last
    Vec3 plannedFor{kInfinity};
    float plannedAt = 0;
    Vec3 lastPlace{};
    float lastChecked = 0;
    float backingOffUntil = 0;
    float sidesteppingUntil = 0;
    const char* sidestep = "Drone right";
};

}  // namespace korvane::drive
