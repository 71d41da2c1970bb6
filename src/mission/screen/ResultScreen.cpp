#include "mission/screen/ResultScreen.h"

#include "mission/GameController.h"
#include "mission/screen/GUIManagerInGame.h"
#include "mission/screen/ScreenPorts.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/body/FPSPlayer.h"
#include "player/input/FPSController.h"
#include "player/input/InputControl.h"
#include "shop/achievements/AchievementsManager.h"
#include "state/GameState.h"
#include "state/MissionFacts.h"
#include "state/SoundEffects.h"
#include "state/Translate.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {

KORVANE_COMPONENT(ResultScreen,
                  FIELDS(successFailedPanelObj, onSuccess, onFailure, onEndless, hint, stars, statsText, statsBar,
                         rewards, cashText, questsText, killsText, timeText, endScreenButtons, maxBonusPoints,
                         missionPass, missionFail, countSound, starSound),
                  OPERATIONS(EnableEndScreenButtons));

namespace {

constexpr float kStatsSeconds = 2;
constexpr float kCountSeconds = 1;
constexpr float kInterstitialDelay = 2.25f;
constexpr float kExitDelay = 2;
constexpr float kRatingDelay = 3;

std::string FailureHint() {
    if (GUIManagerInGame::Instance()->killedBySniper)
        return Translate("Alarm Raised! You were killed by enemy sniper.");
    if (GameState::GetInstance().IsHostageStealthMission()) return Translate("Recommended Weapon") + " = M1911S";
    return GUIManagerInGame::RandomHint();
}

void TakeControlsFromPlayer() {
    if (const auto player = FPSPlayer::Find()) player->InputComponent->FireUp();
    if (const auto look = FindComponent<FPSController>()) look->SetEnabled(false);
}

}  // namespace

void ResultScreen::OnStart() { GameStatisticsManager::missionRolledUp.Connect(*this, &ResultScreen::GameOverStats); }

void ResultScreen::Show(bool won) {
    if (shownAsWon == won) return;
    const bool first = !std::exchange(shownAsWon, won).has_value();
    Dress(won);
    if (first) Conclude(won);
}

void ResultScreen::Dress(bool won) const {
    const bool endless = IsEndlessMission(GameState::GetInstance().currentMission);
    const auto& shown = won ? onSuccess : endless ? onEndless : onFailure;
    for (const auto* parts : {&onSuccess, &onFailure, &onEndless}) {
        for (const Ref<SceneObject>& part : *parts) part->SetActive(shown.Contains(part));
    }
    hint->text = won ? GUIManagerInGame::RandomHint() : FailureHint();
    successFailedPanelObj->SetActive(true);
}

void ResultScreen::Conclude(bool won) {
    screenPorts->showBanners();
    PlayEffect(won ? missionPass : missionFail);
    TakeControlsFromPlayer();

    if (won && !GameState::GetInstance().isInTutorial) {
        CallAfterRealSeconds(kRatingDelay, "CheckAndShowRatePopup", screenPorts->countSuccessAndAskForRating);
    }
    if (won && screenPorts->ratingIsDue()) {
        CallAfterRealSeconds(kExitDelay, "EnableEndScreenButtons", &ResultScreen::EnableEndScreenButtons);
    } else {
        Start(ShowInterstitial());
    }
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
    const float headShare = required > 0 ? static_cast<float>(headShotsCount) / static_cast<float>(required) : 0;
    const float accuracy = static_cast<float>(accuracyCount) / 100;

    int bonus = 0;
    if (shownAsWon == true) {
        bonus = TruncateToInt((headShare * 0.5f + accuracy * 0.5f) * static_cast<float>(maxBonusPoints));
        GameStatisticsManager::Instance()->GiveBonusPts(bonus);
    }
    Start(UpdateStats({headShotsCount, accuracyCount, longestShot, bonus},
                      {headShare, accuracy, static_cast<float>(longestShot) / 100,
                       static_cast<float>(bonus) / static_cast<float>(maxBonusPoints)}));
}

Routine ResultScreen::UpdateStats(std::array<int, 4> figures, std::array<float, 4> shares) {
    constexpr const char* kForms[] = {"{}", "{}%", "{}m", "+{}"};
    for (float grown = 0;; grown = std::min(grown + Time::RealDelta() / kStatsSeconds, 1.f)) {
        for (size_t i = 0; i < figures.size(); ++i) {
            statsText[i]->text = fmt::format(fmt::runtime(kForms[i]), TruncateToInt(figures[i] * double{grown}));
            statsBar[i]->fillAmount = Clamp01(shares[i] * grown);
        }
        if (grown == 1) co_return;
        co_await NextFrame();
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
        co_await RealSeconds(1.f / static_cast<float>(stars.Count()));
    }

    PlayEffect(countSound);
    Start(CountUp(cashText, account.cash, false));
    Start(CountUp(questsText, AchievementsManager::GetInstance().GetUnclaimedAchievements(), false));
    Start(CountUp(killsText, GUIManagerInGame::KilledAnimals, false));
    Start(CountUp(timeText, TruncateToInt(GameStatisticsManager::Instance()->totalTimePlayedCurrentLevel), true));
}

Routine ResultScreen::CountUp(Ref<Label> label, int total, bool isClock) {
    for (float grown = 0;; grown = std::min(grown + Time::RealDelta() / kCountSeconds, 1.f)) {
        const int count = TruncateToInt(total * double{grown});
        label->text = isClock ? GUIManagerInGame::GetTimeString(count) : std::to_string(count);
        if (grown == 1) co_return;
        co_await NextFrame();
    }
}

}  // namespace korvane
