#include "ads/buttons/AdButtonScheduling.h"

#include "ads/buttons/AdButton.h"
#include "ads/manager/AdsManagerJQ.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "state/GameState.h"

namespace korvane {

KORVANE_COMPONENT(AdButtonScheduling, FIELDS(adButtons, activeIndex, ammoLow, healthLow, timeLow, timeFactor, timer),
                  OPERATIONS(TriggerLowHealth, TriggerLowAmmo, TriggerLowTime, UnTriggerLowHealth, UnTriggerLowAmmo,
                             UnTriggerLowTime, CalculateIndexForAdButtonChange));

namespace {

constexpr int kDraws = 100;
constexpr int kHalf = 50;

}  // namespace

void AdButtonScheduling::OnCreate() { instance = this; }

void AdButtonScheduling::OnDestroy() {
    if (instance == this) instance = nullptr;
}

AdRewardType AdButtonScheduling::KindFor(bool ammoLow, bool timeLow, bool healthLow, int draw) {
    if (ammoLow) return timeLow && draw >= kHalf ? AdRewardType::timer_refill : AdRewardType::ammo_refill;
    if (timeLow) return AdRewardType::timer_refill;
    if (healthLow) return AdRewardType::hp_refill;
    return draw >= kHalf ? AdRewardType::grenade_buy : AdRewardType::armor_buy;
}

void AdButtonScheduling::TriggerLowHealth() {
    healthLow = true;
    CalculateIndexForAdButtonChange();
}

void AdButtonScheduling::TriggerLowAmmo() {
    ammoLow = true;
    CalculateIndexForAdButtonChange();
}

void AdButtonScheduling::TriggerLowTime() {
    if (GameState::GetInstance().TimerAvailable()) timeLow = true;
    CalculateIndexForAdButtonChange();
}

void AdButtonScheduling::Clear(bool& flag) {
    if (!std::exchange(flag, false)) return;
    CalculateIndexForAdButtonChange();
}

void AdButtonScheduling::CalculateIndexForAdButtonChange() {
    const bool drawn = (ammoLow && timeLow) || (!ammoLow && !timeLow && !healthLow);
    ChangeAdButton(KindFor(ammoLow, timeLow, healthLow, drawn ? Random::Range(0, kDraws) : 0));
}

void AdButtonScheduling::ChangeAdButton(AdRewardType kind) {
    for (int index = 0; index < adButtons.Count(); ++index) {
        SceneObject& button = *adButtons[index];
        if (button.Get<AdButton>()->rewardType == kind) {
            activeIndex = index;  // the last that matches; it shows at the next look
        } else {
            button.SetActive(false);
        }
    }
}

void AdButtonScheduling::OnFrame() {
    timer += Time::Delta();
    if (timer <= timeFactor) return;
    timer = 0;
    if (activeIndex >= adButtons.Count()) return;
    SceneObject& shown = *adButtons[activeIndex];
    if (AdsManagerJQ::Instance().IsRewardedAvailable()) {
        CalculateIndexForAdButtonChange();
        SceneObject& chosen = *adButtons[activeIndex];
        if (!chosen.IsActiveSelf()) chosen.SetActive(true);
    } else if (shown.IsActiveSelf()) {
        shown.SetActive(false);
    }
}

}  // namespace korvane
