/*
 * Joins subsystems that do not include each other, by two means. Ports are function slots that a
 * lower part calls and that are filled here by plain assignment; signals are events that a lower
 * part raises and that are connected here for as long as the owner lives. Many targets live in a
 * scene and may be absent, so the functions look them up at the time of the call and do nothing,
 * or answer false or empty, when there is none. WireGame runs all the steps once at start-up.
 */
#include "app/Wiring.h"

#include "ads/Wiring.h"
#include "app/LayerRules.h"
#include "frontend/menu/GUIManager.h"
#include "frontend/menu/MenuPorts.h"
#include "frontend/rating/RatePopUpScript.h"
#include "mission/screen/ScreenPorts.h"
#include "mission/script/Script.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/leaderboard/GetLeaderboardWebService.h"
#include "online/services/GooglePlayServicesManager.h"
#include "online/tournament/TournamentManager.h"
#include "online/tournament/TournamentServices.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/controls/TextField.h"
#include "player/MissionLink.h"
#include "shop/Wiring.h"
#include "shop/achievements/AchievementsManager.h"
#include "shop/legacy/ClickCheck.h"
#include "shop/weapons/ShopManagerNew.h"
#include "state/Prefs.h"
#include "state/StatePorts.h"
#include "state/statistics/GameStatisticsManager.h"
#include "tickets/screens/TicketsManager.h"

namespace korvane {
namespace {

// Preferences are saved when a scene is unloaded, when the game quits and when it is paused. The
// last matters on a phone, where the system may end a game in the background without a further
// word.
void WireSaving(Referable& owner) {
    Scenes::Unloaded().Connect(owner, SavePreferences);
    Engine::Quitting().Connect(owner, SavePreferences);
    Engine::Paused().Connect(owner, [](bool paused) {
        // The signal also comes on resuming, with false, and nothing needs saving then.
        if (paused) SavePreferences();
    });
}

void WireSound() {
    // The switch is a function rather than a value, so a change to the preference counts without
    // wiring the sound again.
    Audio::SetSwitch(SoundKind::Effect, [] { return kSoundFx.Get() == kSwitchOn; });
    Audio::SetSwitch(SoundKind::Music, [] { return kMusic.Get() == kSwitchOn; });
}

void WireState() {
    StatePorts& ports = StatePorts::Instance();
    // The instance itself is not used here; asking for it is the whole purpose of the call.
    ports.startAnalytics = [] { AnalyticsManager::GetInstance(); };
    ports.countdownIsActive = Script::HasExtendableCountdown;
    ports.startLongLivedServices = [] { AchievementsManager::GetInstance(); };
}

void WirePlayerAnalytics(Referable& owner) {
    MissionLink::playerKilled.Connect(owner, [] { AnalyticsManager::GetInstance().PlayerKilled(); });
    MissionLink::loadoutChosen.Connect(owner, [] {
        // One choice of loadout is reported twice, once in general and once for the mission.
        AnalyticsManager::GetInstance().WeaponUsed();
        AnalyticsManager::GetInstance().WeaponUsedMission();
    });
}

void WireFrontEnd() {
    StatePorts::Instance().additionalStarsText = [] {
        const Ref<GUIManager> menu = GUIManager::Instance();
        // The condition covers both tests: without a menu, or with its debug mode off, the text is
        // empty.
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
    // Makes a port from a member function of the shop. The pointer to the function is kept by
    // value, while the shop is found anew on each call, so the port stays valid when a scene
    // change replaces or removes the shop.
    const auto withShop = [](void (Shop::*operation)()) {
        return [operation] {
            if (const Ref<Shop> shop = Shop::Find()) (*shop.*operation)();
        };
    };
    MenuPorts& ports = *menuPorts;
    ports.showShop = [] {
        const Ref<Shop> shop = Shop::Find();
        if (!shop) return;
        // Only the first opening moves the tutorial on; in any other state the shop opens and the
        // tutorial stays where it was.
        if (shop->tutorialState == State::not_started) shop->UpdateTutorialStateTo(State::shop_opened);
        shop->ShowShopMenu();
    };
    ports.hideShop = withShop(&Shop::HideShopMenu);
    ports.shopTutorialIsRunning = [] {
        const Ref<Shop> shop = Shop::Find();
        // Every state but shop_closed counts as running, not_started included. Without a shop the
        // answer is false.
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
    ports.closeNotEnoughPopup = withShop(&Shop::vanishNotEnough);
    // The developer's purchase key reaches the older loadout shop only where the menu's own object carries one.
    ports.forceBuySelectedWeapon = [] {
        const Ref<GUIManager> menu = GUIManager::Instance();
        // A missing menu gives a null loadout, so one test covers both a missing menu and a menu
        // without the component.
        if (const Ref<ClickCheck> loadout = menu ? menu->Get<ClickCheck>() : nullptr) loadout->ForceBuySelectedWeapon();
    };
}

/// Opens the scene's leaderboard screen, inactive as it may be, on a mode.
void ShowLeaderboardOf(GameMode mode) {
    Ref<GetLeaderboardWebService> screen = GetLeaderboardWebService::Instance();
    // A screen that is still inactive may not have made itself known as the instance, so the
    // scene's roots are searched too, inactive children included. The first one found is kept.
    for (SceneObject* root : Scenes::Roots()) {
        if (!screen) screen = root->GetInChildren<GetLeaderboardWebService>(Inactive::Include);
    }
    if (!screen) return;
    // The screen is made active before the click is passed on, so that the click reaches a screen
    // that is showing.
    screen->Object().SetActive(true);
    // Every mode other than Heroic opens the Legendary board.
    mode == GameMode::Heroic ? screen->HeroicClicked() : screen->LegendaryClicked();
}

void WireOnline(Referable& owner) {
    using Services = GooglePlayServicesManager;
    // The counterpart of withShop for calls that need more than one member function. The callable
    // is copied into the port, and it runs only when the services exist, so it can take them by
    // reference.
    const auto withServices = [](auto call) {
        return [call] {
            if (const Ref<Services> services = Services::Instance()) call(*services);
        };
    };
    MenuPorts& ports = *menuPorts;
    ports.checkTournaments = [] {
        if (const Ref<TournamentManager> tournaments = TournamentManager::Instance()) {
            tournaments->CheckTournamentsAndShowButton();
        }
    };
    ports.backFromTournament = [] {
        const Ref<TournamentManager> tournaments = TournamentManager::Instance();
        // False tells the caller that the back key was not used up here, which is also the answer
        // when there is no manager.
        return tournaments && tournaments->AndroidBack();
    };
    ports.showLeaderboardOf = ShowLeaderboardOf;
    ports.signIn = withServices([](Services& services) { services.GPGSLogin(Services::LoginCallState::lcs_GPGS); });
    ports.loginLeaderboard = withServices([](Services& services) {
        // Only the hand-over of the name field depends on the menu. The login is started without
        // one as well, and the services then keep the field they had. The tournament login below
        // works the same way.
        if (const Ref<GUIManager> menu = GUIManager::Instance())
            services.userNameLeaderboard = menu->userNameLeaderboard;
        services.LoginLeaderboardPressedFromMenu();
    });
    ports.loginTournament = withServices([](Services& services) {
        if (const Ref<GUIManager> menu = GUIManager::Instance()) services.userName = menu->userName;
        services.LoginTournamentPressedFromMenu();
    });
    ports.showServiceLeaderboards = withServices([](Services& services) { services.GPGSShowLeaderboard(); });
    ports.showServiceAchievements = withServices([](Services& services) { services.GPGSShowAchievements(); });

    screenPorts->uploadStatistics = StartLeaderboardUpload;
    screenPorts->fetchLeaderboard = [](GameMode mode, std::string_view flag,
                                       std::function<void(LeaderboardPage)> done) {
        // With no leaderboard set up, the caller gets its page at once, marked offline, and no
        // query is made.
        if (!LeaderboardIsSetUp()) return done({.offline = true});
        // The flag arrives as a view, so it is copied into a string for the query. The callback
        // takes over `done` and owns it until the answer comes.
        QueryLeaderboard(std::string(NameOf(mode)), std::string(flag),
                         [done = std::move(done)](std::optional<LeaderboardAnswer> answer) {
                             LeaderboardPage page;
                             // No answer at all marks the page as failed and leaves it without
                             // rows. An answer without a player is no failure: the rows are filled
                             // in and the page's own player entry stays as it was made.
                             page.failed = !answer;
                             if (answer) {
                                 for (const LeaderboardLine& line : answer->rows) {
                                     page.rows.push_back({line.rank, line.name, line.value});
                                 }
                                 if (answer->player) {
                                     page.player = {answer->player->rank, answer->player->name, answer->player->value};
                                 }
                             }
                             done(std::move(page));
                         });
    };

    GameStatisticsManager::leaderboardScored.Connect(owner, [](int board, int64_t score) {
        if (const Ref<Services> services = Services::Instance()) services->GPSGPostScoreToLeaderBoard(board, score);
    });
    GameStatisticsManager::achievementReached.Connect(owner, [](int achievement, double percent) {
        if (const Ref<Services> services = Services::Instance()) services->GPSGPostAchievement(achievement, percent);
    });
    GameStatisticsManager::tournamentScored.Connect(owner, [](const TournamentReport& report) {
        const TournamentTotals& totals = report.totals;
        // The figures are passed as text and by position, so two that changed places would still
        // compile. Keep the order in step with PushScores.
        TournamentServices::Instance().PushScores(
            report.email, report.userId, report.userName, report.tournamentId, std::to_string(totals.kills),
            std::to_string(totals.headKills), std::to_string(totals.shotsFired), std::to_string(totals.shotsHit),
            std::to_string(totals.longestShot), std::to_string(totals.seconds), std::to_string(report.levelNumber));
    });
}

void WireTickets() {
    menuPorts->backFromTickets = [] {
        // As with tournaments, no manager means that the back key is not used up.
        const Ref<TicketsManager> tickets = TicketsManager::Instance();
        return tickets && tickets->AndroidBack();
    };
}

}  // namespace

// The owner goes to the steps that connect signals, because it bounds the life of their
// connections.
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
    WireOnline(owner);
    WireTickets();
}

}  // namespace korvane
