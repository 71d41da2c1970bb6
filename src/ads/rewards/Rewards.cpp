/*
 * Takes a rewarded video from the request to the payout. Both request methods first store the
 * offered amount in a field chosen by reward kind, and the grant later reads that field, so
 * recording has to come before the show. The kind travels separately: it ends up in lastIncentive,
 * which SetReward hands to Grant. Grant pays into the running mission when its screen exists, and
 * otherwise into the saved stock, the statistics or an owner in the menu; a grant with nobody to
 * take it is logged.
 */
#include "ads/buttons/AdButton.h"
#include "ads/manager/AdsManagerJQ.h"
#include "ads/manager/RewardedVideoOwner.h"
#include "ads/popup/AdRewardPopup.h"
#include "ads/rewards/RewardOwners.h"
#include "frontend/menu/GUIManager.h"
#include "mission/bombs/Bombs.h"
#include "mission/hostages/Hostages.h"
#include "mission/screen/GUIManagerInGame.h"
#include "mission/screen/MissionHud.h"
#include "mission/screen/ResultScreen.h"
#include "online/analytics/AnalyticsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/VideoAdNetwork.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/body/FPSPlayer.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/statistics/GameStatisticsManager.h"
#include "state/tables/MissionDetails.h"

// Rewarded shows: what each records when it starts, and what its grant does once the video has been watched.
namespace korvane {
namespace {

// Upper end of the range that CountWatchedAd reports; a kind declared after this one in the enum
// is not counted.
constexpr AdRewardType kLastGrantedKind = AdRewardType::Sniper_2;

// Depends on the declaration order of AdRewardType: whatever stands between the two ends is
// treated as a gun and sent to GrantSkin.
bool IsGun(AdRewardType kind) { return kind >= AdRewardType::M1911 && kind <= AdRewardType::Sniper_2; }

int PlayerHealthOfCurrentMission() {
    const MissionDetails& catalogue = MissionDetails::GetInstance();
    const int position = catalogue.GetMissionNumberFromEnum(static_cast<int>(GameState::GetInstance().currentMission));
    const MissionDetails::Mission* mission = catalogue.AtPosition(position);
    // A mission that the catalogue does not hold gives 0, which turns a health refill into 0
    // points as well.
    return mission ? mission->playerHealth : 0;
}

/// A grant whose owner has gone with its scene.
void Drop(AdRewardType kind, std::string_view owner) {
    Log::Warning("A {} reward was dropped: {} is not here", NameOf(kind), owner);
}

}  // namespace

// Overwrites the stored amount and does not add to it, despite the parameter's name. Both armor
// kinds share one field. Kinds under default carry no amount of their own: cash and medal offers,
// for instance, are paid from GameState.
void AdsManagerJQ::RecordAmount(AdRewardType incentive, int amountToAdd) {
    switch (incentive) {
        case AdRewardType::armor_buy:
        case AdRewardType::armor_equip: armorAmountReward = amountToAdd; break;
        case AdRewardType::grenade_buy: grenadeAmountReward = amountToAdd; break;
        case AdRewardType::hp_refill:
            // The offer is a percentage here and is stored as health points, using the mission
            // that is current at the time of the request. An offer of 25 in a mission with 150
            // health gives 37.5, stored as 37.
            hpAmountReward = TruncateToInt(amountToAdd / 100.f * static_cast<float>(PlayerHealthOfCurrentMission()));
            break;
        case AdRewardType::ammo_refill: ammoAmountReward = amountToAdd; break;
        case AdRewardType::timer_refill: timerAmountReward = amountToAdd; break;
        case AdRewardType::additional_cash: cashAmountReward = amountToAdd; break;
        default: break;
    }
}

void AdsManagerJQ::CountWatchedAd(AdRewardType incentive) const {
    if (incentive >= AdRewardType::armor_buy && incentive <= kLastGrantedKind)
        AnalyticsManager::GetInstance().WatchAd(incentive);
}

void AdsManagerJQ::UserOptToWatchAd(AdRewardType incentive, const std::string&, int amountToAdd) {
    if (adSettings == AdSettings::noAds) return;
    CountWatchedAd(incentive);
    RecordAmount(incentive, amountToAdd);
    if (!IsSdkRewardedLoaded()) return;
    // Show is not told the kind, so lastIncentive has to be in place before it; SetReward has
    // nothing else to go by. If no video is loaded, the earlier value stays untouched.
    lastIncentive = incentive;
    RewardedVideoOwner::Claim(*this);
    rewardBasedVideo->Show();
}

void AdsManagerJQ::VideoNetworkShowRewardedAd(AdRewardType incentive, const std::string& zone, int amountToAdd) {
    if (adSettings == AdSettings::noAds) return;
    CountWatchedAd(incentive);
    RecordAmount(incentive, amountToAdd);
    Log::Info("My ZONE = {}", zone);
    if (!VideoNetworkAdAvailable(zone)) return Log::Info("ADS NOT READY");
    Log::Info("ADs READY");
    lastIncentive = incentive;
    // Each show reports once, and pays the offer that started it.
    VideoAdNetwork::Instance().Show(
        zone, this, [this, incentive](AdResult result) { RewardedAdCallbackhandler(result, incentive); });
}

// Only a finished video pays. The kind comes from the callback's own capture and is written back
// to lastIncentive, because another offer may have replaced that value while this video ran.
void AdsManagerJQ::RewardedAdCallbackhandler(AdResult result, AdRewardType incentive) {
    switch (result) {
        case AdResult::Failed: return Log::Info("I swear this has never happened to me before");
        case AdResult::Skipped: return Log::Info("Ad skipped. Son, I am dissapointed in you");
        case AdResult::Finished:
            Log::Info("Ad Finished. Rewarding player...");
            lastIncentive = incentive;
            return SetReward();
    }
}

void AdsManagerJQ::SetReward() { Grant(lastIncentive); }

// A non-null screen means that a mission is running, and that decides where vests and grenades go.
// The amounts must have been recorded beforehand for the same kind.
void AdsManagerJQ::Grant(AdRewardType kind) {
    const Ref<GUIManagerInGame> screen = GUIManagerInGame::Instance();
    GameStatisticsManager* stats = GameStatisticsManager::Instance().Get();
    switch (kind) {
        case AdRewardType::armor_buy:
            // Outside a mission the vests go into the stock.
            screen ? screen->IncrementArmor(armorAmountReward) : (void)kHasArmor.Add(armorAmountReward);
            SavePreferences();
            return Announce(kind, armorAmountReward);
        case AdRewardType::grenade_buy:
            screen ? screen->IncrementGrenades(grenadeAmountReward) : (void)kGrenades.Add(grenadeAmountReward);
            SavePreferences();
            return Announce(kind, grenadeAmountReward);
        case AdRewardType::hp_refill: {
            const Ref<FPSPlayer> player = FPSPlayer::Find();
            if (!player) return Drop(kind, "the player");
            player->HealPlayer(static_cast<float>(hpAmountReward));
            // The healing is already done at this point. Without a popup the rest, which announces
            // it and updates the mission screen, is skipped.
            if (!AdRewardPopup::Instance()) return;
            Announce(kind, hpAmountReward);
            if (!screen) return;
            if (screen->AdHealthMenu) screen->AdHealthMenu->SetActive(false);
            if (screen->hud && screen->hud->healthCounter) screen->hud->healthCounter->Object().SetActive(true);
            screen->adPanelSkipped = true;
            return;
        }
        case AdRewardType::ammo_refill: AddAmmo(ammoAmountReward); return Announce(kind, ammoAmountReward);
        case AdRewardType::timer_refill: return GrantMoreTime();
        case AdRewardType::IAP_cash:
        case AdRewardType::low_currency_cash:
            if (!stats) return Drop(kind, "the statistics manager");
            // The sum comes from GameState, so the amount passed with the request plays no part
            // for these kinds.
            stats->IncrementCash(GameState::cashRewardAmount);
            return Announce(kind, GameState::cashRewardAmount);
        case AdRewardType::IAP_medals:
        case AdRewardType::low_currency_medals:
            if (!stats) return Drop(kind, "the statistics manager");
            stats->IncrementMedals(GameState::medalsRewardAmount);
            return Announce(kind, GameState::medalsRewardAmount);
        case AdRewardType::additional_cash: return GrantAdditionalCash();
        case AdRewardType::armor_equip:
            if (screen) screen->IncrementArmorAndEquip(armorAmountReward);
            return;
        case AdRewardType::mission_unlock:
            if (const Ref<GUIManager> menu = GUIManager::Instance()) return menu->ForceUnlockNextMission();
            return Drop(kind, "the mission map");
        case AdRewardType::starter_pack:
            // The owner callbacks answer false until they are wired, so an unwired owner is logged
            // just like an absent one.
            if (!rewardOwners->grantStarterPack()) Drop(kind, "the starter pack");
            return;
        case AdRewardType::dailyRewardClaim:
            if (!rewardOwners->claimDailyBonus()) Drop(kind, "the daily bonus");
            return;
        default:
            // Kinds that are neither handled above nor within the gun range end here without any
            // effect.
            if (IsGun(kind)) GrantSkin(kind);
            return;
    }
}

// Crosses from one enum to the other by the enumerator's name, so a gun has to be spelled alike in
// AdRewardType and AllGuns; a name that does not parse grants nothing. The preferences are saved
// before the shop is asked, so the skin stays owned even when the shop is not there to react.
void AdsManagerJQ::GrantSkin(AdRewardType gun) const {
    const std::optional<AllGuns> named = ParseEnum<AllGuns>(NameOf(gun));
    if (!named) return;
    kSkinPurchased(*named).Set(1);
    kIsCustomSkinned(*named).Set(1);
    SavePreferences();
    if (!rewardOwners->skinBought(*named)) Drop(gun, "the shop");
}

// Pays a share of what the current mission earns on success. cashAmountReward comes in as a
// percentage and goes out as the cash paid, so RecordAmount has to run again before each further
// grant.
void AdsManagerJQ::GrantAdditionalCash() {
    GameStatisticsManager* stats = GameStatisticsManager::Instance().Get();
    if (!stats) return Drop(AdRewardType::additional_cash, "the statistics manager");
    // Levels count from 1 and the list from 0. Raising the level to at least 1 before subtracting
    // keeps a stored 0 from wrapping to a huge unsigned position; a level past the end of the list
    // is dropped below.
    const size_t position = static_cast<size_t>(std::max(kCurrentLevel.Get(), 1)) - 1;
    if (position >= stats->missionCashOnSuccess.size()) return Drop(AdRewardType::additional_cash, "the mission");
    const float share = static_cast<float>(cashAmountReward) / 100;
    // With 301 cash for the mission and a share of 50 percent, 150.5 is truncated to 150.
    const int cash = TruncateToInt(static_cast<float>(stats->missionCashOnSuccess[position]) * share);
    cashAmountReward = cash;
    stats->IncrementCash(cash);
    const Ref<GUIManagerInGame> screen = GUIManagerInGame::Instance();
    if (!screen) return;
    if (screen->results && screen->results->cashText) {
        Label& shown = *screen->results->cashText;
        // The total on the result screen is read back from its own text: "200" with 150 more
        // becomes "350". Text that is not a number counts as 0, and the sum saturates where it
        // would overflow.
        shown.text = std::to_string(SaturatingAdd(ParseInt(shown.text).value_or(0), cash));
    }
    Announce(AdRewardType::additional_cash, cash);
}

void AdsManagerJQ::GrantMoreTime() {
    if (!GameState::GetInstance().TimerAvailable()) return;
    const Ref<HostageManager> hostages = HostageManager::Instance();
    const Ref<BombManager> bombs = BombManager::Instance();
    // Only one clock gets the time. If hostages and bombs are both live, the hostages win.
    if (hostages && hostages->IsLive()) {
        hostages->IncreaseHostageTime(timerAmountReward);
    } else if (bombs && bombs->IsLive()) {
        bombs->IncreaseBombTime(timerAmountReward);
    }
    AdButton::timerAdWatched = true;
    Announce(AdRewardType::timer_refill, timerAmountReward);
}

// Does nothing in a scene without a popup. The panel it opens hides itself, so callers have
// nothing to close.
void AdsManagerJQ::Announce(AdRewardType reward, int amount) const {
    if (const Ref<AdRewardPopup> popup = AdRewardPopup::Instance()) popup->ShowPopup(reward, amount, true);
}

void AdsManagerJQ::AddAmmo(int ammoToAdd) {
    const Ref<FPSPlayer> player = FPSPlayer::Find();
    if (!player || !player->PlayerWeaponsComponent) return Drop(AdRewardType::ammo_refill, "the player");
    WeaponBehavior& weapon =
        player->PlayerWeaponsComponent->WeaponAt(static_cast<int>(GameState::GetInstance().currentWeapon));
    // Gives up only when both the reserve and the magazine are full; a full reserve with a
    // half-empty magazine still gets the refill.
    if (weapon.ammo >= weapon.maxAmmo && weapon.bulletsLeft >= weapon.bulletsPerClip) return;
    // The sum saturates before the cap is applied, so a huge offer cannot wrap to a negative
    // reserve. With 80 in reserve, a maximum of 120 and 60 added, 140 is cut to 120.
    weapon.ammo = std::min(weapon.maxAmmo, SaturatingAdd(weapon.ammo, ammoToAdd));
    weapon.bulletsLeft = weapon.bulletsPerClip;  // the magazine comes full, not out of the reserve
}

}  // namespace korvane
