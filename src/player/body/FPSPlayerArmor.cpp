/*
 * Keeps the worn armour in step with the preferences, the HUD and the player's cash. The
 * preferences carry it between missions: setup loads them, KeepArmor writes the remaining points
 * back each frame outside training, and ClearArmor drops the worn flag. Equipping spends stock
 * before cash, and both ways end in WearFullArmor.
 */
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/MissionLink.h"
#include "player/body/FPSPlayer.h"
#include "player/hud/PlayerHud.h"
#include "state/Prefs.h"
#include "state/Translate.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {
namespace {

// Worn armour carries over to the next mission.
const Pref<int> kArmorWorn{"Armor"};
const Pref<float> kArmorProgress{"ArmorProgress"};

constexpr float kCashAnimationSeconds = 1;

bool CanPay(int price) {
    const auto statistics = GameStatisticsManager::Instance();
    return statistics && statistics->totalCash >= price;
}

}  // namespace

void FPSPlayer::SetUpArmor() {
    const int level = kArmorLevel.Get();
    Log::Info("ARMORLEVEL:{}", level);
    // Keeps the lookup within the known levels, as value() needs a record: a stored 0 is treated
    // as level 1.
    const int known = std::clamp(level, 1, WeaponProperties::ArmorMaxUpdates());
    armorObject = WeaponProperties::GetInstance().GetArmorProperties(known).value();
    ArmorHitPoints = armorObject.Health;
    if (!isTraining) {
        isArmor = kArmorWorn.Get();
        UpdateArmor();
    }
    if (!(ArmorProgress > 0) || !isArmor) ClearArmor();
}

void FPSPlayer::ClearArmor() {
    kArmorWorn.Set(0);
    isArmor = 0;
    ArmorProgress = 0;
}

// With 30 points left, a hit of 50 clears the armour and lets 20 through. A hit of exactly 30
// leaves it worn at 0, and the next ApplyDamage clears it.
float FPSPlayer::AbsorbWithArmor(float damage) {
    if (!isArmor) return damage;
    if (damage <= ArmorProgress) {
        ArmorProgress -= damage;
        return 0;
    }
    const float rest = damage - ArmorProgress;
    ClearArmor();
    UpdateArmorPricing();
    return rest;
}

void FPSPlayer::KeepArmor() {
    if (isTraining) return;
    if (hud) hud->ArmorBar->fillAmount = ArmorProgress / ArmorHitPoints;
    kArmorProgress.Set(ArmorProgress);
}

void FPSPlayer::EquipArmor() {
    const char* message = "Armor Equipped";
    if (ArmorProgress >= ArmorHitPoints) {
        message = "Armor health full";
    } else if (kHasArmor.Get() > 0) {
        kHasArmor.Add(-1);
        WearFullArmor();
    } else if (!BuyArmor()) {
        message = "Not enough cash";
    }
    MissionLink::Toast(message);
    UpdateArmorPricing();
}

bool FPSPlayer::BuyArmor() {
    // Tested before anything changes, so a refusal costs nothing. It also proves that the
    // statistics instance used below exists.
    if (!CanPay(armorObject.price)) return false;
    const SaveBatch purchase;
    WearFullArmor();
    GameStatisticsManager::Instance()->IncrementCash(-armorObject.price);
    MissionLink::Toast(fmt::format("{} {}", armorObject.price, Translate("cash deducted")));
    GameStatisticsManager::cashAnimationChanged.Raise(true);
    CallAfter(kCashAnimationSeconds, "OffCashAnim", [] { GameStatisticsManager::cashAnimationChanged.Raise(false); });
    return true;
}

// The full value must be stored before UpdateArmor, which reads ArmorProgress back from the
// preference and would otherwise load the old one.
void FPSPlayer::WearFullArmor() {
    isArmor = 1;
    kArmorWorn.Set(1);
    kArmorProgress.Set(ArmorHitPoints);
    SavePreferences();
    UpdateArmor();
}

void FPSPlayer::UpdateArmor() {
    ArmorProgress = kArmorProgress.Get();
    if (hud) hud->ArmorAmount->text = std::to_string(kHasArmor.Get());
}

void FPSPlayer::UpdateArmorPricing() {
    if (isTraining || !hud) return;
    hud->ShowArmorOffer(kHasArmor.Get(), ArmorProgress > 0, armorObject.price, CanPay(armorObject.price));
}

}  // namespace korvane
