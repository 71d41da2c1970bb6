#pragma once

#include <functional>

#include "platform/core/Global.h"
#include "state/Identifiers.h"

namespace korvane {

/// What the front end asks of the shop, advertising and the online screens. app/Wiring.cpp fills these in; the menu is
/// whole without any of them.
struct MenuPorts {
    using Call = std::function<void()>;
    using Question = std::function<bool()>;
    static void Nothing() {}
    static bool No() { return false; }

    // The shop.
    Call showShop = Nothing;  ///< also begins the shop's tutorial when that has not started
    Call hideShop = Nothing;
    Question shopTutorialIsRunning = No;  ///< in any state but closed
    Call resetShopTutorial = Nothing;
    Call closeShopTutorial = Nothing;
    Call closePurchasePopup = Nothing;
    Call closeUpgradePopup = Nothing;
    Call closeNotEnoughPopup = Nothing;  ///< the shop's "not enough" notice, either currency
    Call closeAchievements = Nothing;
    Question backFromDailyBonus = No;  ///< closes the daily bonus, and answers whether it was open
    Question backFromAdPanels = No;    ///< closes the reward ladder or our other games, if one is open
    Call forceBuySelectedWeapon = Nothing;

    // Advertising.
    Call showBanner = Nothing;
    Call hideBottomBanner = Nothing;
    Call hideAllBanners = Nothing;
    Call showStaticInterstitial = Nothing;
    Call showPauseAd = Nothing;
    Call showFirstLoadInterstitial = Nothing;  ///< before a mission, until one has been loaded
    Question isRewardedAvailable = No;
    Call showMissionUnlockVideo = Nothing;
    Call hideRewardPopup = Nothing;
    std::function<void(AdRewardType, int amount)> announceReward = [](AdRewardType, int) {};

    // Online. The two that go back answer whether their screen was open.
    Question backFromTickets = No;
    Question backFromTournament = No;
    Call checkTournaments = Nothing;
    std::function<void(GameMode)> showLeaderboardOf = [](GameMode) {};
    Call signIn;  ///< calls `GUIManager::GPGSLogin` on success; without it the game services are not offered
    Call loginLeaderboard = Nothing;
    Call loginTournament = Nothing;
    Call showServiceLeaderboards = Nothing;
    Call showServiceAchievements = Nothing;
};

inline Global<MenuPorts> menuPorts;

}  // namespace korvane
