/*
 * Plays missions through text commands and checks what the player is told: banners, objectives,
 * the arrow to a target and the music. Drive carries the game forward, while direct calls on the
 * singletons put in requests between two waits, so most effects are read after a further wait. The
 * figures in those waits are part of the checks, since they place a reading just before or just
 * after a change. Wording is compared in the player's language, and the log shows whether a
 * translation was missed.
 */
#include "mission/audio/LevelSoundManager.h"
#include "mission/objectives/GPSIndicator.h"
#include "mission/objectives/ObjectivesManager.h"
#include "mission/objectives/PowerUpNotifier.h"
#include "mission/script/Script.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Label.h"
#include "state/Tags.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

using testing::HasSubstr;

class Objectives : public DriveTest {
protected:
    /// The text on the banner, or nothing while it is hidden.
    std::string Banner() {
        // Looked up afresh on every call, so no reference outlives a change of mission.
        const Ref<PowerUpNotifier> banner = PowerUpNotifier::Tagged(Tags::kNotification);
        return banner->isPicked ? banner->label->text : "";
    }
};

// Mission 4 announces its objective 2 s into play; a banner asked for earlier has to give way to it.
TEST_F(Objectives, BannersWaitForTheBriefingAndALaterOneCutsInAfterABlink) {
    Drive("mission 4\nwait 0.5");
    ObjectivesManager::Instance()->ShowNotificiationAlert("Do not step on the land mines!!", 1);
    Drive("wait 3");
    EXPECT_EQ(Banner(), "") << "game time stands still behind the briefing";

    // 1.1 s of play is just past the 1 asked for above and still short of the objective at 2 s.
    // The next second leads to 2.1 s, inside the blink between the two banners, and 0.4 s more to
    // the objective's own text.
    Drive("press Start\nwait 1.1");
    EXPECT_THAT(Banner(), HasSubstr("land mines"));
    Drive("wait 1");
    EXPECT_EQ(Banner(), "") << "the objective's banner has cut it short";
    Drive("wait 0.4");
    EXPECT_EQ(Banner(), ObjectivesManager::Instance()->missionObjectives[0].objective);
    // The remaining time is read from the banner itself: with 4 s left, the text must still stand
    // after 3.8 s and be gone at 4.
    const float stays = PowerUpNotifier::Tagged(Tags::kNotification)->notifyTimer;
    Drive(fmt::format("wait {}", stays - 0.2f));
    EXPECT_NE(Banner(), "");
    Drive("wait 0.2");
    EXPECT_EQ(Banner(), "");

    // Objectives count from 0 and this mission has one, so 1 is the first index out of range: it
    // is logged and changes nothing.
    ObjectivesManager::Instance()->ObjectiveCompleted(1);
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("INDEX OUT OF RANGE FOR OBJECTIVE = 1")));
    EXPECT_FALSE(ObjectivesManager::Instance()->missionObjectives[0].isComplete);
}

// A running count is made of a translated word and two numbers: it reaches the banner as it stands, and nothing
// looks the numbered text up as a term of its own.
TEST_F(Objectives, CountsReachTheBannerInThePlayersLanguage) {
    const struct {
        void (*notify)();
        const char* shown;
    } cases[] = {
        {[] { Script::NotifyTally("Dead Bombers", 2, 6, 0); }, "Kamikazes abattus 2/6"},
        {[] { Script::NotifyCount("Packages", 1, 5, 0); }, "Colis: 1/5"},
    };
    // Twelve seconds reach well past the objective's banner, which would otherwise mix with the
    // counts.
    Drive("language French\nmission 4\nwait 0.5\npress Start\nwait 12");
    for (const auto& each : cases) {
        // Called for its effect on the log alone, so that the check below sees just what this case
        // adds.
        Logged();
        each.notify();
        Drive("wait 0.1");
        EXPECT_THAT(Banner(), HasSubstr(each.shown));
        EXPECT_THAT(Logged(), testing::Not(testing::Contains(HasSubstr("KEY NOT FOUND"))));
        Drive("wait 6");
    }
}

TEST_F(Objectives, TheSilencedPistolIsRecommendedInThePlayersLanguage) {
    Drive("language French\nmission 21\nwait 0.5\npress Start");
    std::string shown;
    // Polls every tenth of a second for up to 12 s, because the banner's moment is not fixed, and
    // stops at the first text naming the pistol.
    for (int tenth = 0; tenth < 120 && shown.find("M1911S") == std::string::npos; ++tenth) {
        Drive("wait 0.1");
        shown = Banner();
    }
    EXPECT_EQ(shown, "Arme recommandée = M1911S");
    EXPECT_THAT(Logged(), testing::Not(testing::Contains(HasSubstr("KEY NOT FOUND = Recommended"))));
}

TEST_F(Objectives, TheArrowTurnsTowardsTheTargetFromWhereThePlayerLooks) {
    // Angles grow anticlockwise on the screen: a target to the right gives -90, and one behind to
    // the right -135.
    const struct {
        Vec3 (*way)(const SceneObject& eyes);
        float arrow;  ///< about the screen's axis
    } cases[] = {
        {[](const SceneObject& eyes) { return Horizontal(eyes.Forward()); }, 0},
        {[](const SceneObject& eyes) { return Horizontal(eyes.Right()); }, -90},
        {[](const SceneObject& eyes) { return -Horizontal(eyes.Right()); }, 90},
        {[](const SceneObject& eyes) { return Horizontal(eyes.Right() - eyes.Forward()); }, -135},
    };
    Drive("mission 4\nwait 0.5\npress Start\nwait 2");
    GPSIndicator& indicator = *GPSIndicator::Instance();
    const SceneObject& eyes = *MissionViewpoint();
    SceneObject& target = SceneObject::Create("Target");
    for (const auto& [way, arrow] : cases) {
        target.SetPosition(eyes.Position() + Normalized(way(eyes)) * 12.f + kUp * 3.f);
        indicator.EnableGPSIndicator(target);
        Drive("wait 0.1");
        EXPECT_TRUE(indicator.dial->IsActive());
        // DeltaAngle takes the shorter way round, so an angle reported as 270 matches -90.
        EXPECT_NEAR(DeltaAngle(indicator.arrow->LocalEulerAngles().z, arrow), 0, 1) << arrow;
        EXPECT_EQ(indicator.distanceText->text, "12m");
    }
    indicator.DisableGPSIndicator();
    Drive("wait 0.1");
    EXPECT_FALSE(indicator.dial->IsActive());
}

TEST_F(Objectives, MusicSwitchedOffStillRunsUnheardAndComesBackWhereItIs) {
    Drive("pref music 2\nmission 4\nwait 0.5\npress Start\nwait 2");
    LevelSoundManager& audio = *LevelSoundManager::Instance();
    EXPECT_EQ(audio.backGroundSource->sound, audio.LevelABackGroundMusic[0]);
    EXPECT_TRUE(audio.backGroundSource->IsPlaying());
    // The source is muted, not stopped, so MusicOn later has a running track to uncover; a pause
    // does stop it.
    EXPECT_TRUE(audio.backGroundSource->mute);

    Drive("press PauseBtn\nwait 1.5");
    EXPECT_FALSE(audio.backGroundSource->IsPlaying());
    Drive("press Resume\nwait 0.1");
    audio.MusicOn();
    EXPECT_TRUE(audio.backGroundSource->IsPlaying());
    EXPECT_FALSE(audio.backGroundSource->mute);
}

}  // namespace
}  // namespace korvane
