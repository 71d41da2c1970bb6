/*
 * Plays missions through the driver and checks the screens around them: briefing, pause, results,
 * failure, gift box, leaderboard and the older HUD. Most tests start with Begin and may clear the
 * waves with KillWave or Win, then read the screen's state, its texts or the saved preferences.
 * The driver's waits keep running while game time is slowed or stopped, so a wait can outlast a
 * pause. Some tests reach past the driver to the live objects to set up a situation or read a
 * value.
 */
#include "ai/damage/EnemyHealth.h"
#include "ai/soldiers/EnemyAI.h"
#include "ai/soldiers/EnemyAINew.h"
#include "mission/GameController.h"
#include "mission/screen/GUIManagerInGame.h"
#include "mission/screen/GiftBox.h"
#include "mission/screen/MissionHud.h"
#include "mission/screen/ResultScreen.h"
#include "mission/screen/ScreenPorts.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/ui/Label.h"
#include "player/body/FPSPlayer.h"
#include "state/GameState.h"
#include "state/statistics/GameStatisticsManager.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

using testing::Contains;
using testing::Not;

class MissionScreen : public DriveTest {
protected:
    // Goes through the briefing and past its Start button. Tests about the briefing itself issue
    // the commands on their own.
    void Begin(int mission) { Drive(fmt::format("mission {}\nwait 0.5\npress Start\nwait 2", mission)); }

    // The damage is far above the hit points any wave here is expected to have (230 at most), so
    // one call fells each living enemy. The wait gives the next wave time to appear.
    void KillWave() {
        for (const Ref<EnemyHealth>& enemy : EnemyHealth::Living()) enemy->ApplyDamage(5000, kZero, kZero, false);
        Drive("wait 0.5");
    }

    // Repeats until the screen reports that all are killed, so it suits missions whose waves run
    // out. The last wait covers the delay between the final kill and the success screen.
    void Win() {
        while (!GUIManagerInGame::AllKilled()) KillWave();
        Drive("wait 3");
    }

    // Besides collecting the texts it expects none to be clipped, which is why some tests call it
    // and ignore the result: the call is itself a layout check.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        const Json answer = Drive("texts");
        for (const Json& text : answer["texts"]) {
            EXPECT_FALSE(text["clipped"]) << text["text"];
            texts.push_back(text["text"]);
        }
        return texts;
    }

    Json State() { return Value("get GUIManagerInGame.stateGame"); }
};

TEST_F(MissionScreen, TheBriefingHoldsTimeAndFreesThePointer) {
    // Not Begin, since that would already have pressed Start.
    Drive("mission 4\nwait 2");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_NE(Input::CurrentPointerMode(), PointerMode::Locked);
    EXPECT_THAT(Texts(), Contains("* Eliminate all threats and clear the area"));

    Drive("press Start\nwait 2");
    EXPECT_EQ(Input::CurrentPointerMode(), PointerMode::Locked);
    EXPECT_THAT(Texts(), Contains(fmt::format("0 / {}", *GameController::enemiesShouldDie)));
}

TEST_F(MissionScreen, ClickingStartWithTheMouseFiresNoShot) {
    Drive("mission 4\nwait 1");
    const Json start = Drive("controls")["controls"][0];
    ASSERT_EQ(start["name"], "Start");
    // The rectangle is left, top, width and height, so one of 100, 40, 200, 60 has its middle at
    // 200, 70.
    const Vec2 middle(start["rect"][0].get<float>() + start["rect"][2].get<float>() / 2,
                      start["rect"][1].get<float>() + start["rect"][3].get<float>() / 2);
    PostInput(PointerEvent{middle, {}});
    // Press and release are posted together, ahead of the next wait, as raw mouse input instead of
    // the driver's own press command.
    PostInput(KeyEvent{Key::MouseLeft, true});
    PostInput(KeyEvent{Key::MouseLeft, false});
    Drive("wait 2");
    EXPECT_EQ(Input::CurrentPointerMode(), PointerMode::Locked);
    EXPECT_EQ(GameStatisticsManager::Instance()->shotsFiredCurrentLevel, 0);
}

TEST_F(MissionScreen, ACutSceneCameraPutsTheHudAsideUntilItGoesOff) {
    Begin(1);
    GUIManagerInGame& screen = *GUIManagerInGame::Instance();
    const Ref<SceneObject> camera = GameController::Instance()->EnableWithWaveNumber[7];  // the blast camera
    ASSERT_TRUE(camera);
    // Asks the panel's parent, because the HUD is put aside as a whole.
    const auto hudShows = [&] { return screen.gamePlayPanelObj->Parent()->IsActive(); };
    ASSERT_TRUE(hudShows());

    camera->SetActive(true);
    Drive("wait 1");
    EXPECT_EQ(State(), "EMPTY");
    EXPECT_FALSE(hudShows());
    camera->SetActive(false);
    Drive("wait 1");
    EXPECT_EQ(State(), "GAME");
    EXPECT_TRUE(hudShows());

    // A mission that ends while the camera shows keeps its result screen when the camera goes off.
    camera->SetActive(true);
    // Overwrites the state while the camera is on. Switching it off may bring back GAME only if
    // the mission has not ended in the meantime.
    screen.stateGame = GUIManagerInGame::GamePlayState::FAILED;
    camera->SetActive(false);
    EXPECT_EQ(State(), "FAILED");
}

TEST_F(MissionScreen, AQuickResumeCancelsTheFreeze) {
    Begin(4);
    // Resumes 0.4 seconds after the pause. If the delayed freeze were not cancelled, time would
    // stand still by the end of the two seconds.
    Drive("press PauseBtn\nwait 0.4\npress Resume\nwait 2");
    EXPECT_EQ(Time::Scale(), 1);

    Drive("key Escape down\nkey Escape up\nwait 1.2");
    EXPECT_EQ(State(), "PAUSE");
    EXPECT_EQ(Time::Scale(), 0);
    // Called for its clipping check on the pause screen; the texts themselves are not needed.
    Texts();
    Drive(
        "key Escape down\nkey Escape up\nwait 1\npress Settings\nwait 1\npress SoundOnOff\npress "
        "MiniMapController.Toggle");
    Texts();
    Drive("press Done\nwait 1");
    EXPECT_EQ(State(), "GAME");
    EXPECT_EQ(Value("pref soundfx"), 2);
    EXPECT_FALSE(GUIManagerInGame::Instance()->miniMap->IsActive());
}

TEST_F(MissionScreen, AWinIsBookedOnceAndIsOnTheDiskAtOnce) {
    Begin(4);
    Win();
    EXPECT_EQ(State(), "SUCCESS");
    // Tried right after Win, while the results are still counting up.
    EXPECT_EQ(Try("press Next")["ok"], false) << "the exits wait for the count-ups";

    // A failure that arrives after the success changes the screen, but what was booked has to
    // stay.
    Drive("call GUIManagerInGame.FailMission\nwait 5");
    EXPECT_THAT(Texts(), Contains("Mission Failed"));
    // Ends the game first, so the values below are those that were saved.
    Quit();
    // The 80 is the mission's cash, the figure the count-up test ends on. Booking it twice would
    // give 510 instead of 430.
    EXPECT_EQ(Value("pref StatstotalCash"), 350 + 80);
    EXPECT_EQ(Value("pref MissionsCompleted"), 4);
    EXPECT_EQ(Value("pref MissionUnlockedNumber4"), 1);
    EXPECT_GE(Value("pref rewardsHeroic4"), 1);
}

TEST_F(MissionScreen, AFailureDuringTheWaitForSuccessWins) {
    Begin(4);
    while (!GUIManagerInGame::AllKilled()) KillWave();
    // The failure is due after one second, inside the wait that runs between the last kill and the
    // success screen.
    Drive("call GUIManagerInGame.FailMissionWithWait 1\nwait 6");
    EXPECT_EQ(State(), "FAILED");
    // Null means the preference was never written, so the win was not booked.
    EXPECT_EQ(Value("pref MissionsCompleted"), nullptr);
    EXPECT_THAT(Value("pref StatstotalCash").get<int>(), testing::AllOf(testing::Ge(360), testing::Le(370)));
}

TEST_F(MissionScreen, AfterADeathAnExitCanBePressedWithinSevenRealSeconds) {
    Drive("mission 44");
    Drive("wait 0.5\npress Start");
    while (FPSPlayer::Find()->IsAlive() && Time::Now() < 300) Drive("idle 0.2");
    // The loop above also ends when the clock reaches 300, so this tells a real death from a wait
    // that ran out.
    ASSERT_FALSE(FPSPlayer::Find()->IsAlive());

    Drive("wait 0.1");
    EXPECT_THAT(Drive("controls")["controls"], testing::IsEmpty()) << "nothing to press during the fall";

    // With the 0.1 before it this makes 6.5 seconds, and the loop may have noticed the death up to
    // 0.2 late, which still stays under seven.
    Drive("wait 6.4");
    // Game time is still slowed here, so a delay counted in it would take longer than seven real
    // seconds.
    EXPECT_LT(Time::Scale(), 1);
    EXPECT_THAT(Texts(), Contains("Game Over"));
    Drive("press Retry\nwait 0.5");
    EXPECT_EQ(State(), "GAME");
    EXPECT_TRUE(FPSPlayer::Find()->IsAlive());
}

TEST_F(MissionScreen, SoldiersStandDownOnceTheMissionHasFailed) {
    Begin(4);
    // Put three units in front of the player and made static, so it has a target at once and stays
    // at its place.
    const Ref<EnemyAI> post =
        Spawn(Template("enemies/Rifleman"), FPSPlayer::Find()->Position() + kForward * 3.f).Get<EnemyAI>();
    post->isStaticEnemy = true;
    Drive("wait 1");
    EXPECT_TRUE(post->IsAttacking());
    Drive("call GUIManagerInGame.FailMission\nwait 2");
    EXPECT_FALSE(post->IsAttacking());
    EXPECT_EQ(post->RoutineCount(), 1);
}

TEST_F(MissionScreen, AForcedWaveCannotLeaveTheCounterPastItsMark) {
    Begin(4);
    // The index is 0, so asking for wave 3 must be ignored while asking for wave 1 is accepted.
    Drive("call GameController.ForceNextWave 3");
    EXPECT_EQ(GameController::Instance()->currentWaveIndex, 0) << "only the next wave can be forced";
    Drive("call GameController.ForceNextWave 1");
    KillWave();  // both waves fall in one frame
    // Two waves felled together bring the index from 0 to exactly 2, and Win can still finish the
    // mission from there.
    EXPECT_EQ(GameController::Instance()->currentWaveIndex, 2);
    Win();
    EXPECT_EQ(State(), "SUCCESS");
}

TEST_F(MissionScreen, EndlessWavesGrowInNumberKindAndStrength) {
    // Each enemy added to a wave comes with 50 more hit points for its members: 3 have 80, 4 have
    // 130, 5 have 180 and 6 have 230.
    const struct {
        int enemies;
        float hitPoints;
    } waves[] = {{3, 80}, {3, 80}, {3, 80}, {4, 130}, {4, 130}, {5, 180}, {5, 180}, {6, 230}, {6, 230}};
    Begin(44);
    for (const auto& wave : waves) {
        const auto living = EnemyHealth::Living();
        // Has to stop the test on a mismatch, because the next line reads the first enemy.
        ASSERT_EQ(living.Count(), wave.enemies);
        EXPECT_EQ(living[0]->hitPoints, wave.hitPoints);
        // Checked only when a fourth enemy exists, which is from the fourth wave on; the line
        // after does the same for a fifth.
        EXPECT_TRUE(!living.HasIndex(3) || living[3]->Get<EnemyAI>()->isSuicideBomber);
        EXPECT_TRUE(!living.HasIndex(4) || living[4]->Get<EnemyAINew>()->bazookaEnemy);
        KillWave();
    }
}

TEST_F(MissionScreen, TheRecoveryKitAndTheGiftBoxPayOut) {
    Drive("ads Rewarded Unavailable\nads RewardedZone Unavailable");  // with no video, the kit is sold for medals
    Begin(4);
    // With regeneration off, a rise above 20 hit points can only come from the kit.
    Drive("pref playerDamage 0\nset FPSPlayer.regenerateHealth false\nset FPSPlayer.hitPoints 20");
    // Adding 13 makes 20, so the player starts with 7. The kit costs 20 and needs more than that
    // in hand: 20 is refused, while 21 is accepted and leaves 1.
    Drive("call GameStatisticsManager.IncrementMedals 13\ncall GUIManagerInGame.EnableInjection\nwait 0.1");
    EXPECT_EQ(Try("press InjectionWithMedals")["ok"], false) << "20 medals are not more than its price";
    Drive("call GameStatisticsManager.IncrementMedals 1\ncall GUIManagerInGame.EnableInjection\nwait 0.1");
    Drive("press InjectionWithMedals");
    EXPECT_EQ(Value("pref StatstotalMedals"), 1);
    EXPECT_GT(FPSPlayer::Find()->hitPoints, 20);

    // Sums the three things a gift may add to, so the check holds whichever of them the box pays
    // out.
    const auto goods = [&] {
        return Value("pref Grenades").get<int>() + Value("pref HasArmor").get<int>() +
               Value("pref StatstotalMedals").get<int>();
    };
    const int before = goods();
    // Two presses finish the box; after them the button must no longer be there for another gift.
    Drive("call GUIManagerInGame.TrigGift\nwait 1\npress VanishGift\nwait 1.5\npress VanishGift");
    EXPECT_GT(goods(), before);
    EXPECT_EQ(Try("press VanishGift")["ok"], false);
}

TEST_F(MissionScreen, LowHealthOffersTheKitAndACrateOpensTheGiftBox) {
    Begin(4);
    Drive("call GameStatisticsManager.IncrementMedals 50\ncall FPSPlayer.ApplyDamage 55 false");
    Drive("call FPSPlayer.ApplyDamage 5 false\nwait 0.1");  // the bar blinks from the hit after health ran low
    // Which button is offered depends on whether a video is available, so the test takes the one
    // that the screen shows.
    Drive(screenPorts->isRewardedAvailable() ? "press InjectionWithAds" : "press InjectionWithMedals");
    EXPECT_GT(FPSPlayer::Find()->hitPoints, 60);

    const Ref<GiftCrate> crate = FindComponent<GiftCrate>();
    ASSERT_TRUE(crate);
    // Moves the player onto the crate; the reference turning false afterwards shows that the crate
    // was used up.
    FPSPlayer::Find()->Object().SetPosition(crate->Position() + kUp);
    Drive("wait 0.5");
    EXPECT_FALSE(crate);
    EXPECT_TRUE(GUIManagerInGame::Instance()->gifts->completeFade->IsActive());
}

TEST_F(MissionScreen, TheClockShowsACheckpointCountdownOnlyWhereThereIsARunForTheExit) {
    Begin(4);
    Drive("set GUIManagerInGame.timerValueFromCP 75\nwait 1");
    // A countdown from 75 would read over a minute, so "00:0" shows that the clock still gives the
    // few seconds played.
    EXPECT_EQ(GUIManagerInGame::Instance()->hud->levelTimeText->text.substr(0, 4), "00:0");
}

TEST_F(MissionScreen, TheResultsCountUpInSteps) {
    Begin(4);
    Win();
    const Label& shown = *GUIManagerInGame::Instance()->results->cashText;
    std::vector<int> cash;
    // Steps of 0.0166 seconds are about one frame at 60 a second, so 240 of them watch the label
    // for roughly four seconds.
    for (int frame = 0; frame < 240; ++frame) {
        Drive("wait 0.0166");
        // The label is hidden or empty before its turn comes, and an empty text cannot be
        // converted to a number.
        if (!shown.Object().IsActive() || shown.text.empty()) continue;
        // Keeps a value only when it changed, so a number that stands for several frames is
        // counted once.
        if (const int now = std::stoi(shown.text); cash.empty() || cash.back() != now) cash.push_back(now);
    }
    ASSERT_FALSE(cash.empty());
    EXPECT_EQ(cash.back(), 80);
    EXPECT_GT(cash.size(), 20u) << "80 cash is counted two at a time";
    // The last step is left out, so only those before it have to be exactly two.
    for (size_t i = 1; i + 1 < cash.size(); ++i) EXPECT_EQ(cash[i] - cash[i - 1], 2);
}

TEST_F(MissionScreen, TheLeaderboardShowsTheLatestAnswer) {
    Begin(4);
    // Keeps each request's flag and callback instead of answering, so the test decides when and in
    // which order the answers arrive.
    std::vector<std::pair<std::string, std::function<void(LeaderboardPage)>>> questions;
    // A copy of the real ports, put back at the end, because the replacement refers to local
    // variables of this test.
    const ScreenPorts wired = *screenPorts;
    screenPorts->fetchLeaderboard = [&](GameMode, std::string_view flag, std::function<void(LeaderboardPage)> done) {
        questions.emplace_back(flag, std::move(done));
    };
    Win();
    Drive("wait 6");
    EXPECT_EQ(Try("press LeaderBoardButton")["ok"], false) << "only for a player with a name on the board";

    Drive("pref userNameGooglePlay Ana\ncall GUIManagerInGame.LeaderBoardButton\nwait 0.5\npress Accuracy\nwait 0.5");
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1].first, "accuracy");
    // Answers the later question first. The first answer then arrives late and must be dropped, or
    // "Old" would replace the accuracy table.
    questions[1].second(
        {.rows = {{"1", "Bo", "99.5%"}, {"2", "Cy", "87.46%"}}, .player = LeaderboardRow{"7", "Ana", "50%"}});
    questions[0].second({.rows = {{"1", "Old", "12345"}}});
    Drive("wait 0.2");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Bo", "99.5%", "Cy", "Ana", "7"}));
    EXPECT_THAT(Texts(), Not(Contains("Old")));

    Drive("press Legendary\nwait 0.2");
    questions.back().second({.failed = true});
    Drive("wait 0.2\npress LeaderboardPanel.FetchScores\nwait 0.2");
    // Opening the board, Accuracy, Legendary and the retry after the failure make four questions.
    EXPECT_EQ(questions.size(), 4u);
    // An answer without rows and without flags is an empty board, which has its own message and is
    // no failure.
    questions.back().second({});
    Drive("wait 0.2");
    EXPECT_THAT(Texts(), Contains("No scores yet"));
    Drive("call LeaderboardPanel.FetchScores\nwait 0.2");
    questions.back().second({.offline = true});
    Drive("wait 0.2");
    EXPECT_THAT(Texts(), Contains("No leaderboard server is set up"));
    EXPECT_FALSE(Offers("LeaderboardPanel.FetchScores")) << "with no server there is nothing to try again";
    Drive("press Back\nwait 0.2\npress Next");
    *screenPorts = wired;
}

TEST_F(MissionScreen, TheSameSeedGivesTheSameGameDrawnOrNot) {
    options.width = 640, options.height = 360;
    const auto play = [&](const char* render) {
        // The two runs differ only in the half second that is drawn or not; the hash is taken
        // after the same further play with drawing off.
        Drive(fmt::format("mission 4\nautoplay 6\nrender {}\nautoplay 0.5\nrender off", render));
        const Json hash = Drive("autoplay 15")["hash"];
        // Ends the game and deletes the player's folder, so the second run starts without anything
        // saved by the first.
        Quit();
        std::filesystem::remove_all(userFolder.Location());
        return hash;
    };
    EXPECT_EQ(play("off"), play("on"));
}

TEST_F(MissionScreen, TheOlderHudPausesAndEnds) {
    Drive("load OlderHud\nwait 0.2\npress Pause\nwait 0.1");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(Texts(), Contains("Game Paused"));
    Drive("press Resume\nwait 2.5");
    EXPECT_EQ(Drive("objects borderObject")["objects"].empty(), false);

    while (!EnemyHealth::Living().empty()) KillWave();
    Drive("wait 1.2");
    EXPECT_THAT(Texts(), Contains("Mission Success"));
    // Marks the mission as failed after it has succeeded; the older HUD must then show the failure
    // in its turn.
    GUIManagerInGame::MarkFailed();
    Drive("wait 0.1");
    EXPECT_THAT(Texts(), Contains("Game Over"));
    Drive("press Retry\nwait 0.1");
    EXPECT_THAT(Texts(), Not(Contains("Game Over")));
}

}  // namespace
}  // namespace korvane
