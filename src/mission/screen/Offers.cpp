/*
 * These GUIManagerInGame methods run the health video, the recovery kit and the gift box, and add
 * grenades and armor to the stored stock. The offers depend on whether a rewarded video is
 * available, and for the kit also on the medal balance. Each grant changes the stored count first
 * and then has the player object update itself from it.
 */
#include "mission/objectives/PowerUpNotifier.h"
#include "mission/screen/GUIManagerInGame.h"
#include "mission/screen/GiftBox.h"
#include "mission/screen/ScreenPorts.h"
#include "mission/script/Script.h"
#include "platform/core/Time.h"
#include "player/body/FPSPlayer.h"
#include "player/weapons/PlayerWeapons.h"
#include "state/Prefs.h"
#include "state/Tags.h"
#include "state/statistics/GameStatisticsManager.h"

// What the in-mission screen offers the player, and what it hands over.
namespace korvane {
namespace {

constexpr float kLastChanceShare = 0.15f;
constexpr float kRecoveryKitHealth = 150;
constexpr const char* kUseRecoveryKit = "Health Low! Use Recovery Kit!";

}  // namespace

void GUIManagerInGame::ShowFullHealthAdPanel() { AdHealthMenu->SetActive(true); }

void GUIManagerInGame::ShowAD() {
    // With no video ready the panel stays open, so skipping is still possible.
    if (!screenPorts->isRewardedAvailable()) return;
    screenPorts->showHealthVideo(TruncateToInt(FPSPlayer::Find()->maximumHitPoints * kLastChanceShare));
    AdHealthMenu->SetActive(false);
}

void GUIManagerInGame::SkipFullHealthAdPanel() {
    Time::SetScale(1);
    AdHealthMenu->SetActive(false);
    // Set before the held-back damage is applied, so whatever that damage sets off already finds
    // the offer declined.
    adPanelSkipped = true;
    FPSPlayer::Find()->ApplyDamage(tempGlobalDamage, false);
}

void GUIManagerInGame::EnableInjection() {
    const bool video = screenPorts->isRewardedAvailable();
    // The flag is set once the panel opens, so the kit is not offered again while it stays set.
    // Without a video, the medals must exceed the price.
    if (injectionAlreadyShown || (!video && GameStatisticsManager::Instance()->totalMedals <= injectionPrice)) return;
    injectionAlreadyShown = true;
    injectionPanel->SetActive(true);
    injectionButtonAds->SetActive(video);
    injectionButtonMedals->SetActive(!video);
    video ? PowerUpNotifier::Tagged(Tags::kPowerUp)->Picked(kUseRecoveryKit) : Script::Notify(kUseRecoveryKit, 0);
}

void GUIManagerInGame::InjectionWithAds() {
    // The health is given at once; no video is started here.
    DisableInjection();
    FPSPlayer::Find()->HealPlayer(kRecoveryKitHealth);
    Script::Notify("Health Recovered! Ad will show at end.", 0);
}

void GUIManagerInGame::InjectionWithMedals() {
    DisableInjection();
    // The balance is checked again at the moment of payment. If it falls short the panel has
    // closed, but nothing is charged or healed.
    if (GameStatisticsManager::Instance()->totalMedals < injectionPrice) return;
    GameStatisticsManager::Instance()->IncrementMedals(-injectionPrice);
    FPSPlayer::Find()->RecoveryKitCalled();
    Script::Notify("Health Recovered!", 0);
}

void GUIManagerInGame::TrigGift() { gifts->Open(); }

void GUIManagerInGame::VanishGift() { gifts->Close(); }

void GUIManagerInGame::IncrementGrenades(int grenadeAmount) {
    kGrenades.Add(grenadeAmount);
    FPSPlayer::Find()->PlayerWeaponsComponent->UpdateGrenadeStats();
}

void GUIManagerInGame::IncrementArmor(int armorAmount) {
    kHasArmor.Add(armorAmount);
    FPSPlayer::Find()->UpdateArmorPricing();
}

// Puts the armor on at once, whereas IncrementArmor, used for a gift, just adds to the stock and
// refreshes the pricing.
void GUIManagerInGame::IncrementArmorAndEquip(int armorAmount) {
    kHasArmor.Add(armorAmount);
    FPSPlayer::Find()->EquipArmor();
}

}  // namespace korvane
