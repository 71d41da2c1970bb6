#include "ai/soldiers/EnemyAI.h"
#include "ai/soldiers/EnemySoldier.h"
#include "drive/autoplay/Eyes.h"
#include "mission/GameController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "player/body/FPSPlayer.h"
#include "state/GameState.h"
#include "state/Layers.h"
#include "state/Prefs.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

class AutoplayerEyes : public DriveTest {
protected:
    /// The player alone on the set-piece ground, with nobody coming.
    void Begin() {
        Game();
        GameState::GetInstance().currentMission = k_JungleDay_Easy;
        kCurrentLevel.Set(k_JungleDay_Easy);
        Drive("pref autofire 0\nload test/SetPieces\nwait 0.5");
        Try("press Start");
        Game().RunSeconds(1.5f);
        GameController::Instance()->SetEnabled(false);
        for (const Ref<EnemySoldier>& soldier : EnemySoldier::All()) soldier->Object().Destroy();
        Game().RunSeconds(0.5f);
    }

    static bool Sees(const SceneObject& enemy) {
        const std::vector<drive::Mark> marks = drive::MarksInSight(*FPSPlayer::Find());
        return std::ranges::any_of(marks, [&](const drive::Mark& mark) { return mark.object.Get() == &enemy; });
    }
};

// What stops the player's rounds hides a man from the autoplayer as well: a body or a loose prop across the line no
// less than a wall, or it would stand firing into the body for as long as the mission lasts.
TEST_F(AutoplayerEyes, ALoosePropAcrossTheLineHidesTheManBehindIt) {
    Begin();
    const FPSPlayer& player = *FPSPlayer::Find();
    const Vec3 ahead = Normalized(Horizontal(player.mainCamTransform->Forward()));
    const Vec3 feet = player.Position() - kUp * 0.9f;
    SceneObject& enemy = Spawn(Template("enemies/Rifleman"), feet + ahead * 12.f, LookRotation(-ahead));
    enemy.Get<EnemyAI>()->doPatrol = false;
    Game().RunSeconds(0.5f);
    ASSERT_TRUE(Sees(enemy));

    SceneObject& prop = SceneObject::Create("Fallen crate");
    prop.SetLayer(Layers::kLooseProps);
    prop.SetPosition(feet + ahead * 6.f + kUp * 1.5f);
    prop.SetRotation(LookRotation(ahead));
    prop.Add<BoxCollider>([](BoxCollider& box) { box.size = {4, 3, 0.3f}; });
    Game().RunFrame();
    EXPECT_FALSE(Sees(enemy));
}

}  // namespace
}  // namespace korvane
