/*
 * Stands the player in chosen places of real missions, with rendering on, and holds the triangle
 * count to a budget for each quality. Every entry of the table becomes a test of its own, driven
 * by text commands.
 */
#include "platform/core/Math.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

/// A place where a view holds the most: standing in a patch of the place among its finest things.
struct HeavyView {
    // Also the last part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int mission;
    Vec3 at;
    float yaw;
};

constexpr HeavyView kHeavyViews[] = {
    {"ContainerYardCorner", 30, {25.1f, 0.93f, -0.7f}, 337},
    {"NightQuay", 37, {-62, 0.92f, 48}, 135},
    {"OpenOffice", 40, {19.5f, 0.95f, 1.2f}, 282},
    {"CityStreet", 43, {-49.4f, 0.93f, 27.6f}, 1},
    {"CityEastStreetFromTheCrossroads", 43, {-68.7f, 0.93f, 53.9f}, 90},
};

class HeavyViewPlay : public DriveTest, public testing::WithParamInterface<HeavyView> {
protected:
    // Has Mesa report OpenGL ES 3.0. It is set before the test body gives its first command.
    HeavyViewPlay() { setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 1); }
};

TEST_P(HeavyViewPlay, KeepsToTheTriangleBudgetAtEitherQuality) {
    const HeavyView& view = GetParam();
    Drive(fmt::format("mission {}\npref playerDamage 0\nrender on", view.mission));
    for (const auto& [quality, budget] : {std::pair("low", 45'000), {"high", 90'000}}) {
        Drive(fmt::format("quality {}\nplace Mission/Player/Main/Body {} {} {} 0 {}\nidle 0.5\nstats", quality,
                          view.at.x, view.at.y, view.at.z, view.yaw));
        // Read again after a further pause, so the count is not the one taken just after the move.
        const int triangles = Drive("idle 0.2\nstats")["triangles"];
        EXPECT_LE(triangles, budget) << quality << " quality";
        // An empty picture would keep to any budget. At low quality the count must lie above 11250
        // and at most at 45000.
        EXPECT_GT(triangles, budget / 4) << quality << " quality: the place should be drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(Places, HeavyViewPlay, testing::ValuesIn(kHeavyViews),
                         [](const testing::TestParamInfo<HeavyView>& info) { return info.param.name; });

}  // namespace
}  // namespace korvane
