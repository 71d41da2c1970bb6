/*
 * Opens the two packaged GamePlay1 bundles under the hashes that GameState gives for several
 * missions, to check which missions accept them and what they hold. Missions 4 and 5 share the
 * scene bundle, while 19 and 44 share only its resources.
 */
#include "frontend/download/BundleNames.h"
#include "platform/core/Assets.h"
#include "platform/storage/Bundle.h"
#include "state/GameState.h"
#include "support/EngineTest.h"

namespace korvane {
namespace {

using MissionBundles = EngineTest;

Path Packaged(bool isScene) {
    return Assets::Folder() / kPackagedBundles / BundleFileName("GamePlay1", isScene, ".bundle");
}

TEST_F(MissionBundles, TheJungleShipsAsTwoBundlesUnderTheVersionsOfItsMissions) {
    for (const int mission : {4, 5}) {
        const Bundle::Opened scene = Bundle::Open(Packaged(true), GameState::SceneHash(mission));
        // The lines after this dereference the bundle, so a failed open has to end the test here.
        ASSERT_TRUE(scene.bundle) << mission << ": " << scene.error;
        EXPECT_THAT(scene.bundle->ScenePaths(), testing::ElementsAre("scenes/GamePlay1.tree"));
        EXPECT_TRUE(scene.bundle->Has("navigation/GamePlay1.nav"));
    }
    for (const int mission : {4, 5, 19, 44}) {  // one group of resources
        const Bundle::Opened resources = Bundle::Open(Packaged(false), GameState::ResourcesHash(mission));
        ASSERT_TRUE(resources.bundle) << mission << ": " << resources.error;
        EXPECT_TRUE(resources.bundle->Has("meshes/places/jungle.mesh"));
        EXPECT_FALSE(resources.bundle->PathsBelow("collision/places/jungle").empty());
        // Compares the bundled mesh with the packaged one byte for byte.
        EXPECT_EQ(*resources.bundle->Read("meshes/places/jungle.mesh"), Assets::Read("meshes/places/jungle.mesh"));
    }
    // Another group's missions do not take these bundles.
    EXPECT_FALSE(Bundle::Open(Packaged(true), GameState::SceneHash(19)).bundle);
    // Mission 19 would not do as the outsider here, because it takes these resources; mission 1
    // does not.
    EXPECT_FALSE(Bundle::Open(Packaged(false), GameState::ResourcesHash(1)).bundle);
    EXPECT_EQ(GameState::SceneHash(4).size(), 32u);
}

}  // namespace
}  // namespace korvane
