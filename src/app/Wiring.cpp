#include "app/Wiring.h"

#include "ads/Wiring.h"
#include "ads/rewards/RewardOwners.h"
#include "app/LayerRules.h"
#include "frontend/menu/GUIManager.h"
#include "frontend/menu/MenuPorts.h"
#include "frontend/rating/RatePopUpScript.h"
#include "mission/screen/ScreenPorts.h"
#include "mission/script/Script.h"
#include "online/analytics/AnalyticsManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/controls/TextField.h"
#include "player/MissionLink.h"
#include "shop/Wiring.h"
#include "shop/achievements/AchievementsManager.h"
#include "shop/weapons/ShopManagerNew.h"
#include "state/Prefs.h"
#include "state/StatePorts.h"

namespace korvane {
namespace {

void WireSaving(Referable& owner) {
    Scenes::Unloaded().Connect(owner, SavePreferences);
    Engine::Quitting().Connect(owner, SavePreferences);
    Engine::Paused().Connect(owner, [](bool paused) {
        if (paused) SavePreferences();
    });
}

void WireSound() {
    Audio::SetSwitch(SoundKind::Effect, [] { return kSoundFx.Get() == kSwitchOn; });
    Audio::SetSwitch(SoundKind::Music, [] { return kMusic.Get() == kSwitchOn; });
}

void WireState() {
    StatePorts& ports = StatePorts::Instance();
    ports.startAnalytics = [] { AnalyticsManager::GetInstance(); };
    ports.countdownIsActive = Script::HasExtendableCountdown;
    ports.startLongLivedServices = [] { AchievementsManager::GetInstance(); };
}

void WirePlayerAnalytics(Referable& owner) {
    MissionLink::playerKilled.Connect(owner, [] { AnalyticsManager::GetInstance().PlayerKilled(); });
    MissionLink::loadoutChosen.Connect(owner, [] {
        AnalyticsManager::GetInstance().WeaponUsed();
        AnalyticsManager::GetInstance().WeaponUsedMission();
    });
}

void WireFrontEnd() {
    StatePorts::Instance().additionalStarsText = [] {
        const Ref<GUIManager> menu = GUIManager::Instance();
        return menu && menu->debugMode ? menu->additionalStars->text : std::string();
    };
    screenPorts->ratingIsDue = RatePopUpScript::RatePopupCriteria;
    screenPorts->countSuccessAndAskForRating = [] {
        if (const auto prompt = FindComponent<RatePopUpScript>()) prompt->CheckAndShowPopup();
    };
}

void WireShop() {
    using Shop = ShopManagerNew;
    using State = Shop::TutorialState;
    const auto withShop = [](void (Shop::*operation)()) {
        return [operation] {
            if (const Ref<Shop> shop = Shop::Find()) (*shop.*operation)();
        };
    };
    MenuPorts& ports = *menuPorts;
    ports.showShop = [] {
        const Ref<Shop> shop = Shop::Find();
        if (!shop) return;
        if (shop->tutorialState == State::not_started) shop->UpdateTutorialStateTo(State::shop_opened);
        shop->ShowShopMenu();
    };
    ports.hideShop = withShop(&Shop::HideShopMenu);
    ports.shopTutorialIsRunning = [] {
        const Ref<Shop> shop = Shop::Find();
        return shop && shop->tutorialState != State::shop_closed;
    };
    ports.resetShopTutorial = [] {
        if (const Ref<Shop> shop = Shop::Find()) shop->UpdateTutorialStateTo(State::not_started);
    };
    ports.closeShopTutorial = [] {
        if (const Ref<Shop> shop = Shop::Find()) shop->UpdateTutorialStateTo(State::shop_closed);
    };
    ports.closePurchasePopup = withShop(&Shop::VanishConfirmPurchase);
    ports.closeUpgradePopup = withShop(&Shop::VanishConfirmUpgrade);
    rewardOwners->skinBought = [](AllGuns) {
        Shop::DoOnBuyWeaponSkin();
        return static_cast<bool>(Shop::Find());
    };
}

}  // namespace

void WireGame(Referable& owner) {
    SetDefaultLayerRules();
    WireSaving(owner);
    WireSound();
    WireState();
    WirePlayerAnalytics(owner);
    WireFrontEnd();
    WireAds(owner);
    WireShop();
    WireRewards();
}

}  // namespace korvane
