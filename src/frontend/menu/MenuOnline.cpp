/*
 * Connects the menu to leaderboards, game services and outside links. Most methods hand over to a
 * port or open a link; the leaderboard ones also decide whether the player has a stored name to
 * enter with.
 */
#include "frontend/Links.h"
#include "frontend/Showing.h"
#include "frontend/menu/GUIManager.h"
#include "frontend/menu/MenuPorts.h"
#include "platform/animation/Animator.h"
#include "platform/services/GameServices.h"
#include "state/GameState.h"
#include "state/Prefs.h"

namespace korvane {

void GUIManager::LeaderBoardButton() {
    if (!leaderBoardMenu) return;
    // Without a stored name the login panel opens instead, and the main menu stays as it is.
    if (!kUserNameGooglePlay.Exists()) return SetShown(leaderBoardLOGINPANEL, true);
    menuPorts->showBanner();
    ShowEither(true, leaderBoardMenu, mainGui);
    menuPorts->showLeaderboardOf(GameState::GetInstance().currentGameMode);
}

void GUIManager::LeaderBoardFB() {
    // An identifier of one character or none counts as no tournament identity.
    if (kTournamentUserId.Get().size() <= 1) return;
    if (kUserNameGooglePlay.Get().empty()) {
        // Joins the two with a star: identifier 42 and name Ann give "42*Ann". A name stored
        // earlier is kept.
        kUserNameGooglePlay.Set(kTournamentUserId.Get() + "*" + kTournamentUserName.Get());
    }
    SavePreferences();
    // The name now exists, so this goes on to the leaderboard and not to the login panel.
    LeaderBoardButton();
}

void GUIManager::LeaderBoardBack() {
    menuPorts->hideAllBanners();
    ShowEither(true, mainGui, leaderBoardMenu);
}

void GUIManager::HideLeaderboardLoginPanel() { SetShown(leaderBoardLOGINPANEL, false); }
void GUIManager::LoginLeaderboard() { menuPorts->loginLeaderboard(); }
void GUIManager::LoginTournamentLeaderboard() { menuPorts->loginTournament(); }

void GUIManager::GPGSLogin() {
    if (GameServices::Instance().IsAuthenticated()) return GPGSMenuObj->SetActive(true);
    // This only starts the sign-in; the services menu opens on a later call, once authenticated.
    if (menuPorts->signIn) menuPorts->signIn();
}

void GUIManager::GPGSShowLeaderboard() { menuPorts->showServiceLeaderboards(); }
void GUIManager::GPGSShowAchievements() { menuPorts->showServiceAchievements(); }

void GUIManager::Rate() { OpenLink(Link::Store); }
void GUIManager::EmailClicked() { OpenLink(Link::MenuFeedback); }
void GUIManager::SocialFacebookClick() { OpenLink(Link::Facebook); }
void GUIManager::SocialGoogleClick() { OpenLink(Link::Google); }
void GUIManager::SocialTwitterClick() { OpenLink(Link::Twitter); }
void GUIManager::OpenDeveloperPage() { OpenLink(Link::Developer); }

void GUIManager::OpenPromotion(int number) {
    const List<Link> promotions = {Link::Promotion1, Link::Promotion2, Link::Promotion3, Link::Promotion4};
    // Numbers count from 1, so 3 reads index 2, Promotion3; the caller must stay within 1 to 4.
    OpenLink(promotions[number - 1]);
}

void GUIManager::EnableCR() {
    if (showCR && cRButton) cRButton->Get<Animator>()->SetTrigger("animate");
}

}  // namespace korvane
