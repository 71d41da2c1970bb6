/*
 * Walks the player through a jungle level with random touches and checks after every frame that it
 * has not gone through the world. The test drops the player at several starts in turn and calls
 * Fidget, which sends one touch a frame. The fingers' state carries over from start to start.
 */
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "player/RangeTest.h"
#include "state/Layers.h"
#include "state/Prefs.h"

namespace korvane {
namespace {

constexpr LayerMask kWorld{Layers::kWorld};
constexpr Vec2 kScreen{1280, 720};

class RandomFingers : public RangeTest {
protected:
    /// Runs one frame, in which one finger may come down, move or lift.
    void Fidget() {
        const int id = random.Range(0, 4);
        std::optional<Vec2>& finger = fingers[id];
        // The left thumb lifts ten times less often than the others, so walks last long enough to
        // reach walls.
        if (finger && random.Value() < (id == kLeftThumb ? 0.01f : 0.1f)) {
            // Empties the slot and lifts the finger at its last point.
            Touch(id, "up", *std::exchange(finger, std::nullopt));
        } else if (finger) {
            // A steady drift up the screen keeps the stick pushed mostly forward.
            const Vec2 forward = id == kLeftThumb ? Vec2(0, -3) : Vec2(0);
            finger = glm::clamp(*finger + forward + random.InsideCircle() * 25.f, Vec2(0), kScreen - 1.f);
            Touch(id, "move", *finger);
        } else {
            finger = id == kLeftThumb ? kStick : AnyPoint();
            Touch(id, "down", *finger);
        }
    }

    Vec2 AnyPoint() {
        constexpr const char* kControls[] = {"Fire", "Aim", "Reload", "Jump", "Switch", "Grenade", "Night Vision"};
        if (random.Value() < 0.3f) return PlaceOf(kControls[random.Range(0, 7)]);
        return Vec2(random.Value(), random.Value()) * kScreen;
    }

    // The fixed seed makes every run send the same touches.
    RandomStream random{7};
    std::optional<Vec2> fingers[4];
};

TEST_F(RandomFingers, TenMinutesInTheJungleNeverPassThroughAnything) {
    constexpr int kFramesInAMinute = 3600;
    constexpr Vec3 kStarts[] = {{-84, 9, -70}, {-58, 9, -62}, {42, 9, -62},  {6, 9, -18}, {8, 9, 14},
                                {-62, 9, -30}, {-56, 9, 58},  {-14, 14, 66}, {50, 14, 2}, {58, 9, 53}};
    Game();
    GameState::GetInstance().currentMission = k_CompoundNight_Documents;
    kGrenades.Set(500);
    kPlayerDamage.Set(0);
    Drive("load test/JungleWalk");

    float travelled = 0;
    for (const Vec3 start : kStarts) {
        // The starts hang in the air, so a ray finds the ground below each.
        MoveTo(Physics::Raycast(start, -kUp, kInfinity, kWorld).value().point);
        for (int frame = 0; frame < kFramesInAMinute; ++frame) {
            const Vec3 before = Player().Position();
            Fidget();
            const Vec3 now = Player().Position();
            travelled += Distance(before, now);
            // The line between two frames catches a jump through a thin wall, which the end point
            // alone would not show; the ray below catches a fall out of the world.
            ASSERT_FALSE(Physics::Linecast(before, now, kWorld)) << now.x << " " << now.y << " " << now.z;
            ASSERT_TRUE(Physics::Raycast(now, -kUp, kInfinity, kWorld)) << now.x << " " << now.y << " " << now.z;
        }
    }
    EXPECT_GT(travelled, 1000);
    // Over 50 of the 500 grenades must have gone, proof that the buttons were really hit.
    EXPECT_LT(kGrenades.Get(), 450);
}

}  // namespace
}  // namespace korvane
