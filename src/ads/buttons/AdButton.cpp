#include "ads/buttons/AdButton.h"

#include "ads/manager/AdsManagerJQ.h"
#include "mission/screen/GUIManagerInGame.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "state/GameState.h"

namespace korvane {

KORVANE_COMPONENT(AdButton,
                  FIELDS(rewardType, quantity, quantityText, isHUDButton, isStoreButton, enabled, adAvailed, animator,
                         timerAdWatched),
                  OPERATIONS(WatchAd, DisableButton, EnableButton));

namespace {

constexpr float kDimmed = 0.5f;

bool IsCash(AdRewardType kind) { return kind == AdRewardType::IAP_cash || kind == AdRewardType::low_currency_cash; }

bool IsMedals(AdRewardType kind) {
    return kind == AdRewardType::IAP_medals || kind == AdRewardType::low_currency_medals;
}

}  // namespace

std::string AdButton::LabelFor(AdRewardType kind, int quantity) {
    const bool percent = kind == AdRewardType::hp_refill || kind == AdRewardType::additional_cash;
    return fmt::format("+{}{}", quantity, percent ? "%" : kind == AdRewardType::timer_refill ? "s" : "");
}

void AdButton::OnStart() {
    if (IsCash(rewardType)) quantity = GameState::cashRewardAmount;
    if (IsMedals(rewardType)) quantity = GameState::medalsRewardAmount;
    *timerAdWatched = false;
    if (quantityText) quantityText->text = LabelFor(rewardType, quantity);  // a bare icon needs none
    if (!animator) animator = GetInChildren<Animator>(Inactive::Include);
}

bool AdButton::IsOffered() const {
    if (!AdsManagerJQ::Instance().IsRewardedAvailable()) return false;
    return rewardType != AdRewardType::timer_refill || (GameState::GetInstance().TimerAvailable() && !*timerAdWatched);
}

/// Extra cash is a share of a won mission's cash, so it is offered only on a success.
bool AdButton::IsOutOfPlace() const {
    if (rewardType != AdRewardType::additional_cash) return false;
    const Ref<GUIManagerInGame> screen = GUIManagerInGame::Instance();
    return !screen || screen->stateGame != GUIManagerInGame::GamePlayState::SUCCESS;
}

void AdButton::OnEnable() {
    if (IsOutOfPlace()) return Object().SetActive(false);
    if (isHUDButton || isStoreButton) return;
    const bool offered = IsOffered();
    if (offered && !enabled && !adAvailed) EnableButton();
    if (!offered && enabled) DisableButton();
}

void AdButton::WatchAd() {
    AdsManagerJQ& ads = AdsManagerJQ::Instance();
    if (ads.IsRewardedAvailable()) ads.ShowRewardedAd(ads.RewardedVideoPlacements, rewardType, "", quantity);
    // One offer at a time: every panel button waits for the next showing of its panel.
    for (const Ref<AdButton>& button : FindComponents<AdButton>()) {
        if (!button->isHUDButton && !button->isStoreButton) button->DisableButton();
    }
}

void AdButton::Dim(float opacity) {
    for (const Ref<Image>& image : Object().GetAllInChildren<Image>(Inactive::Include)) image->color.a = opacity;
}

void AdButton::DisableButton() {
    if (const Ref<Button> button = Get<Button>()) button->interactable = false;
    Dim(kDimmed);
    enabled = false;
    if (animator) animator->SetEnabled(false);
    if (rewardType == AdRewardType::additional_cash) adAvailed = true;
}

void AdButton::EnableButton() {
    if (const Ref<Button> button = Get<Button>()) button->interactable = true;
    Dim(1);
    enabled = true;
    if (animator) animator->SetEnabled(true);
}

}  // namespace korvane
