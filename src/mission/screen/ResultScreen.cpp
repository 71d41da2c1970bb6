/*
 * Show may be called in every frame of a result: the first call dresses the panel and runs
 * Conclude, which books the mission, starts the reward animation and arranges when the buttons
 * wake up. A later call with a different outcome only dresses the panel again. The statistics
 * arrive separately through missionRolledUp, and GameOverStats reads shownAsWon to decide on a
 * bonus, so the outcome has to be stored before that signal.
 */
#include "mission/screen/ResultScreen.h"

#include "mission/GameController.h"
#include "mission/screen/GUIManagerInGame.h"
#include "mission/screen/ScreenPorts.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/body/FPSPlayer.h"
#include "player/input/FPSController.h"
#include "player/input/InputControl.h"
#include "shop/achievements/AchievementsManager.h"
#include "state/GameState.h"
#include "state/MissionFacts.h"
#include "state/Prefs.h"
#include "state/SoundEffects.h"
#include "state/Translate.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {

KORVANE_COMPONENT(ResultScreen,
                  FIELDS(successFailedPanelObj, onSuccess, onFailure, onEndless, hint, stars, statsText, statsBar,
                         rewards, cashText, questsText, killsText, timeText, endScreenButtons, leaderboardButton,
                         maxBonusPoints, missionPass, missionFail, countSound, starSound),
                  OPERATIONS(EnableEndScreenButtons));

namespace {

constexpr int kStatsSteps = 20;  // a tenth of a second each
constexpr float kInterstitialDelay = 2.25f;
constexpr float kExitDelay = 2;
constexpr float kRatingDelay = 3;

std::string FailureHint() {
    if (GUIManagerInGame::Instance()->killedBySniper)
        return Translate("Alarm Raised! You were killed by enemy sniper.");
    if (GameState::GetInstance().IsHostageStealthMission()) return Translate("Recommended Weapon") + " = M1911S";
    return GUIManagerInGame::RandomHint();
}

// Lets go of the trigger, then stops the look control; either component may be absent.
void TakeControlsFromPlayer() {
    if (const auto player = FPSPlayer::Find()) player->InputComponent->FireUp();
    if (const auto look = FindComponent<FPSController>()) look->SetEnabled(false);
}

}  // namespace

void ResultScreen::OnStart() { GameStatisticsManager::missionRolledUp.Connect(*this, &ResultScreen::GameOverStats); }

void ResultScreen::Show(bool won) {
    // While shownAsWon is empty it equals neither true nor false, so the first call gets past this
    // test whatever the outcome.
    if (shownAsWon == won) return;
    // Swaps in the new outcome and looks at the old one: Show(true) and then Show(false) concludes
    // once and dresses twice.
    const bool first = !std::exchange(shownAsWon, won).has_value();
    Dress(won);
    if (first) Conclude(won);
}

void ResultScreen::Dress(bool won) const {
    const bool endless = IsEndlessMission(GameState::GetInstance().currentMission);
    const auto& shown = won ? onSuccess : endless ? onEndless : onFailure;
    for (const auto* parts : {&onSuccess, &onFailure, &onEndless}) {
        // Each part is set by whether the chosen list contains it, so a part shared by two lists
        // stays on whichever list is walked last.
        for (const Ref<SceneObject>& part : *parts) part->SetActive(shown.Contains(part));
    }
    hint->text = won ? GUIManagerInGame::RandomHint() : FailureHint();
    leaderboardButton->SetActive(kUserNameGooglePlay.Exists());
    successFailedPanelObj->SetActive(true);
}

void ResultScreen::Conclude(bool won) {
    screenPorts->showBanners();
    PlayEffect(won ? missionPass : missionFail);
    TakeControlsFromPlayer();

    if (won && !GameState::GetInstance().isInTutorial) {
        CallAfterRealSeconds(kRatingDelay, "CheckAndShowRatePopup", screenPorts->countSuccessAndAskForRating);
    }
    // This asks about a success that is counted later, after kRatingDelay. When the prompt is due
    // there is no pause ad and the buttons wake after 2 seconds; otherwise they wake after 2.25 +
    // 2 = 4.25.
    if (won && screenPorts->ratingIsDue()) {
        CallAfterRealSeconds(kExitDelay, "EnableEndScreenButtons", &ResultScreen::EnableEndScreenButtons);
    } else {
        Start(ShowInterstitial());
    }
    // BookMission runs here, at once; the routine gets its result and waits before showing it.
    Start(ShowSuccessRewardImages(BookMission(won)));
}

Routine ResultScreen::ShowInterstitial() {
    co_await RealSeconds(kInterstitialDelay);
    screenPorts->showPauseAd();
    co_await RealSeconds(kExitDelay);
    EnableEndScreenButtons();
}

void ResultScreen::EnableEndScreenButtons() {
    endScreenButtons->interactable = true;
    endScreenButtons->opacity = 1;
}

void ResultScreen::GameOverStats(int headShotsCount, int accuracyCount, int longestShot) {
    const int required = GameController::enemiesShouldDie;
    // A mission with no required kills would divide by zero, so its share is 0.
    const float headShare = required > 0 ? static_cast<float>(headShotsCount) / static_cast<float>(required) : 0;
    const float accuracy = static_cast<float>(accuracyCount) / 100;

    int bonus = 0;
    if (shownAsWon == true) {
        // Head shots and accuracy weigh half each: 10 head shots for 20 required kills and 75%
        // accuracy give (0.25 + 0.375) * 200 = 125 points at the default maximum.
        bonus = TruncateToInt((headShare * 0.5f + accuracy * 0.5f) * static_cast<float>(maxBonusPoints));
        GameStatisticsManager::Instance()->GiveBonusPts(bonus);
    }
    // The bar for the longest shot is full at 100.
    Start(UpdateStats({headShotsCount, accuracyCount, longestShot, bonus},
                      {headShare, accuracy, static_cast<float>(longestShot) / 100,
                       static_cast<float>(bonus) / static_cast<float>(maxBonusPoints)}));
}

// Both arrays are taken by value, because the routine goes on after GameOverStats has returned.
// Their order must match forms, statsText and statsBar.
Routine ResultScreen::UpdateStats(std::array<int, 4> figures, std::array<float, 4> shares) {
    const std::string forms[] = {"{}", "{}%", "{}" + Localisation::Translate("m"), "+{}"};
    for (int step = 0; step <= kStatsSteps; ++step) {
        // Step 0 writes the noughts without waiting. The last step has a factor of exactly 1, so
        // the true figures remain after two seconds; 125 stands at 62 halfway.
        if (step > 0) co_await RealSeconds(0.1f);
        const double grown = static_cast<double>(step) / kStatsSteps;
        for (size_t i = 0; i < figures.size(); ++i) {
            statsText[i]->text = fmt::format(fmt::runtime(forms[i]), TruncateToInt(figures[i] * grown));
            statsBar[i]->fillAmount = Clamp01(shares[i] * static_cast<float>(grown));
        }
    }
}

Routine ResultScreen::ShowSuccessRewardImages(MissionAccount account) {
    co_await RealSeconds(1);
    rewards->SetActive(true);
    for (int star = 0; star < stars.Count(); ++star) {
        if (star < account.stars) {
            stars[star]->SetActive(true);
            PlayEffect(starSound);
        }
        // Unearned stars take their wait as well, so the row lasts about a second however many
        // were won.
        co_await RealSeconds(1.f / static_cast<float>(stars.Count()));
    }

    // The four counts run side by side; none waits for another.
    Start(CashCountUp(account.cash));
    Start(CountUp(questsText, AchievementsManager::GetInstance().GetUnclaimedAchievements(), 1));
    Start(CountUp(killsText, GUIManagerInGame::KilledAnimals, 1));
    Start(CountUp(timeText, TruncateToInt(GameStatisticsManager::Instance()->totalTimePlayedCurrentLevel), 2));
}

// Each count-up takes about a second whatever its total, in steps that the eye can follow: the cash in up to 30 ticks,
// the rest one by one (the clock two seconds at a time).

Routine ResultScreen::CashCountUp(int cash) {
    // 90 in cash gives steps of 3, each after 3/90 of a second. Below 60 the step is 1, and it is
    // capped at 6.
    const int step = std::clamp(cash / 30, 1, 6);
    const bool ticking = cash > 5;
    cashText->text = std::to_string(0);
    // Stops short of the end and leaves the exact total to the last line. With no cash the loop is
    // not entered, so the division by cash is not reached.
    for (int total = 0; total < cash - step;) {
        co_await RealSeconds(static_cast<float>(step) / static_cast<float>(cash));
        total += step;
        cashText->text = std::to_string(total);
        if (ticking) PlayEffect(countSound);
    }
    cashText->text = std::to_string(cash);
}

Routine ResultScreen::CountUp(Ref<Label> label, int total, int step) {
    const bool isClock = label == timeText;
    // Capturing by reference holds across the waits, since label and isClock live in the routine's
    // own frame.
    const auto show = [&](int count) {
        label->text = isClock ? GUIManagerInGame::GetTimeString(count) : std::to_string(count);
    };
    show(0);
    // Nothing to count stays at nought.
    for (int count = 0; count < total;) {
        co_await RealSeconds(static_cast<float>(isClock ? 0.5 : 1) / static_cast<float>(total));
        // The clamp keeps an odd total exact: 5 in steps of 2 shows 2, 4, 5.
        count = std::clamp(count + step, 0, total);
        show(count);
    }
}

}  // namespace korvane
