#include "ads/popup/AdRewardPopup.h"

#include "mission/objectives/ObjectivesManager.h"
#include "mission/screen/GUIManagerInGame.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Label.h"
#include "player/body/FPSPlayer.h"
#include "state/SoundEffects.h"
#include "state/Translate.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {

KORVANE_COMPONENT(AdRewardPopup, FIELDS(rewardImages, popUp, rewardText, rewardSound, claimAnimatorObject, _medals),
                  OPERATIONS(ShowPopup, HidePopup, ShowAchievementReward, PlayClaimAnimation, ClaimObjectOff,
                             ShowPopupTestButton));

namespace {

constexpr float kHideAfter = 2;
constexpr float kClaimSeconds = 1;

/// The first that a kind's name contains names it; a kind that matches none is called by its own name.
constexpr struct {
    const char* part;
    const char* word;
} kRewardWords[] = {{"cash", "Cash"},  {"medals", "Medals"},   {"hp", "Health"},   {"ammo", "Ammo"},
                    {"timer", "Time"}, {"grenade", "Grenade"}, {"armor", "Armor"}, {"autofire", "Autofire"}};

}  // namespace

void AdRewardPopup::OnCreate() { instance = this; }

void AdRewardPopup::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdRewardPopup::KeepPlayingIfInPlay() {
    const Ref<GUIManagerInGame> screen = GUIManagerInGame::Instance();
    if (screen && screen->stateGame == GUIManagerInGame::GamePlayState::GAME) Time::SetScale(1);
}

void AdRewardPopup::ShowPopup(AdRewardType reward, int quantity, bool disable) {
    PlayEffect(rewardSound);
    KeepPlayingIfInPlay();
    for (const Ref<SceneObject>& image : rewardImages) image->SetActive(false);
    const std::string text = TypeAndAmount(reward, quantity);
    if (Scenes::CurrentName() != "Menu 1") {
        if (const Ref<ObjectivesManager> objectives = ObjectivesManager::Instance())
            objectives->ShowNotificiationAlert(text, 0);
        return;
    }
    rewardText->text = text;
    const auto index = static_cast<int>(reward);
    if (index < rewardImages.Count()) rewardImages[index]->SetActive(true);
    popUp->SetActive(true);
    if (disable) CallAfter(kHideAfter, "HidePopup", &AdRewardPopup::HidePopup);
}

std::string AdRewardPopup::TypeAndAmount(AdRewardType type, int Amount) {
    const std::string name(NameOf(type));
    std::string word = name;
    for (const auto& rule : kRewardWords) {
        if (Contains(name, rule.part)) {
            word = rule.word;
            break;
        }
    }
    // The word follows the player's language; a kind called by its own name stays as it is.
    const std::string shown = word == name ? word : Translate(word);
    if (word != "Health") return fmt::format("{} +{}", shown, Amount);
    const Ref<FPSPlayer> player = FPSPlayer::Find();
    const float maximum = player ? player->maximumHitPoints : 100;
    return fmt::format("{} +{}%", shown, CeilToInt(static_cast<float>(Amount) / maximum * 100));
}

void AdRewardPopup::HidePopup() {
    KeepPlayingIfInPlay();
    if (popUp) popUp->SetActive(false);  // a mission's popup has no panel
}

void AdRewardPopup::ShowAchievementReward(AdRewardType, int quantity) {
    // The medals are paid and saved at once, so that a second claim, a scene change or the animation's own hook can
    // neither lose nor repeat them; the animation only shows them.
    if (const Ref<GameStatisticsManager> stats = GameStatisticsManager::Instance()) {
        stats->IncrementMedals(quantity);
    } else {
        Log::Warning("{} medals could not be paid: there is no statistics manager", quantity);
    }
    _medals = quantity;
    PlayEffect(rewardSound);
    PlayClaimAnimation();
}

void AdRewardPopup::PlayClaimAnimation() {
    Log::Info("{}", Object().Root().Name());
    if (claimAnimatorObject) claimAnimatorObject->SetActive(true);
    CallAfter(kClaimSeconds, "ClaimObjectOff", &AdRewardPopup::ClaimObjectOff);
}

void AdRewardPopup::ClaimObjectOff() {
    if (claimAnimatorObject) claimAnimatorObject->SetActive(false);
    if (popUp) popUp->SetActive(false);
    _medals = 0;
}

}  // namespace korvane
