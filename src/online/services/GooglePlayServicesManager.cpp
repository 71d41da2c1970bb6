/*
 * Connects the game to the platform's game services and keeps the typed name that identifies the
 * player online. The two sign-ins are separate: GPGSLogin asks the platform and continues in a
 * callback, while the name sign-in ends in ProcessAuthentication, which writes the preferences at
 * once and asks no service. Requests that need the platform sign-in either start it and resume
 * afterwards, as the two screens do, or are dropped, as the reports are. The open flags carry the
 * purpose of a name sign-in from the button to ProcessAuthentication.
 */
#include "online/services/GooglePlayServicesManager.h"

#include "frontend/Showing.h"
#include "frontend/menu/GUIManager.h"
#include "online/OnlinePrefs.h"
#include "online/tournament/TournamentManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Registration.h"
#include "platform/services/Device.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Settings.h"
#include "platform/ui/controls/TextField.h"
#include "state/Prefs.h"

namespace korvane {

KORVANE_ENUM(GooglePlayServicesManager::LoginCallState, lcs_normal, lcs_leaderboard, lcs_achievement, lcs_GPGS);

KORVANE_COMPONENT(GooglePlayServicesManager,
                  FIELDS(userName, userNameLeaderboard, userNameToUse, adsDebug, openLeaderBoard, openTournament),
                  OPERATIONS(GPGSLogin, GPGSShowLeaderboard, GPGSShowAchievements, GPSGPostScoreToLeaderBoard,
                             GPSGPostAchievement, LoginLeaderboardPressedFromMenu, LoginTournamentPressedFromMenu,
                             Login, LoginTournament, ProcessAuthentication));

namespace {

// One stored mark for each achievement id; any value but 0 means that the achievement has been
// reported.
Pref<int> AchievementMark(const std::string& id) { return Pref<int>("Achievement" + id); }

}  // namespace

void GooglePlayServicesManager::OnCreate() {
    instance = this;
    // Indexed by the Leaderboard values, so the order must match that enum. Slot 0 only keeps the
    // others in place, as GPSGPostScoreToLeaderBoard refuses board 0.
    leaderboardIDs = {"removed",
                      Settings::Text("serviceBoards.timePlayed"),
                      Settings::Text("serviceBoards.accuracy"),
                      Settings::Text("serviceBoards.longestShot"),
                      Settings::Text("serviceBoards.headshots"),
                      Settings::Text("serviceBoards.totalKills")};
    // Indexed by the Achievements values: a3_headshots_50 must find the fourth entry.
    achievementIDs = {
        Settings::Text("serviceAchievements.kills50"),      Settings::Text("serviceAchievements.kills100"),
        Settings::Text("serviceAchievements.kills200"),     Settings::Text("serviceAchievements.headshots50"),
        Settings::Text("serviceAchievements.headshots100"), Settings::Text("serviceAchievements.headshots200")};
}

// Only sets the services up; signing in waits for GPGSLogin.
void GooglePlayServicesManager::OnStart() {
    config = {};
    config.debugLog = true;
    GameServices::Instance().Initialise(config);
    Status("Init Called");
}

// Keeps the last message in adsDebug as well as logging it.
void GooglePlayServicesManager::Status(std::string status) {
    adsDebug = std::move(status);
    Log::Info("{}", adsDebug);
}

// `lcs` remembers what the player wanted, so that a successful sign-in can carry on with it. A
// failure changes nothing but the status text.
void GooglePlayServicesManager::GPGSLogin(LoginCallState lcs) {
    GameServices::Instance().Authenticate(this, [this, lcs](bool success) {
        if (!success) return Status("login FAILURE");
        kGPGSSignIn.Set(1);
        SavePreferences();
        Status("login SUCCESS");
        // The two Show methods come here when not signed in and are called again from here, this
        // time expected to pass their own check.
        switch (lcs) {
            case LoginCallState::lcs_GPGS:
                if (const Ref<GUIManager> menu = GUIManager::Instance()) menu->GPGSLogin();
                break;
            case LoginCallState::lcs_achievement: GPGSShowAchievements(); break;
            case LoginCallState::lcs_leaderboard: GPGSShowLeaderboard(); break;
            case LoginCallState::lcs_normal: break;
        }
    });
}

void GooglePlayServicesManager::GPGSShowLeaderboard() {
    if (!GameServices::Instance().IsAuthenticated()) return GPGSLogin(LoginCallState::lcs_leaderboard);
    GameServices::Instance().ShowLeaderboards();
}

void GooglePlayServicesManager::GPGSShowAchievements() {
    if (!GameServices::Instance().IsAuthenticated()) return GPGSLogin(LoginCallState::lcs_achievement);
    GameServices::Instance().ShowAchievements();
}

// Unlike the Show methods, this never starts a sign-in: without one the score is dropped.
void GooglePlayServicesManager::GPSGPostScoreToLeaderBoard(int id, int64_t score) {
    // The range check also guards the array index below; boards 1 to 5 pass.
    if (!GameServices::Instance().IsAuthenticated() || id <= l0_highScores || id > l5_totalKills) return;
    GameServices::Instance().ReportScore(leaderboardIDs[static_cast<size_t>(id)], score);
}

void GooglePlayServicesManager::GPSGPostAchievement(int id, double progress) {
    Log::Info("Achievement:{}", id);
    if (id < a0_kills_50 || id > a5_headshots_200) return;
    const std::string achievement = achievementIDs[static_cast<size_t>(id)];
    // An achievement that is already marked is not sent again.
    if (AchievementMark(achievement).Get() != 0 || !GameServices::Instance().IsAuthenticated()) return;
    Log::Info("Achievement:{}Condition TRUE", id);
    // The callback holds its own copy of the id string. The mark is set only on success, so a
    // failed report can be repeated by a later call.
    GameServices::Instance().ReportProgress(achievement, progress, this, [this, id, achievement](bool success) {
        if (!success) {
            Status("ach push FAILURE");
            return Log::Info("Achievement:{}ach push FAIL", id);
        }
        AchievementMark(achievement).Set(1);
        SavePreferences();
        Status("ach push SUCCESS");
        Log::Info("Achievement:{}ach push SUCCESS", id);
    });
}

// An empty or missing field leaves everything as it was, the login panel included.
void GooglePlayServicesManager::LoginLeaderboardPressedFromMenu() {
    if (!userNameLeaderboard || userNameLeaderboard->text.empty()) return;
    userNameToUse = userNameLeaderboard->text;
    if (const Ref<GUIManager> menu = GUIManager::Instance()) SetShown(menu->leaderBoardLOGINPANEL, false);
    // Must be set before ProcessAuthentication, which reads the flag to open the leaderboard and
    // then clears it.
    openLeaderBoard = true;
    ProcessAuthentication(true);
}

void GooglePlayServicesManager::LoginTournamentPressedFromMenu() {
    if (!userName || userName->text.empty()) return;
    userNameToUse = userName->text;
    LoginTournament();
}

// Signs in with userNameToUse as it stands, so that must be filled beforehand.
void GooglePlayServicesManager::Login(bool openLBoard) {
    openLeaderBoard = openLBoard;
    ProcessAuthentication(true);
}

// The flag and the loading display come first, because ProcessAuthentication may call Participate
// before it returns.
void GooglePlayServicesManager::LoginTournament() {
    openTournament = true;
    if (const Ref<TournamentManager> tournaments = TournamentManager::Instance()) tournaments->EnableLoading();
    ProcessAuthentication(true);
}

// The callers here pass true, since a typed name needs no confirmation. Failure only informs the
// tournament screen, if that was the aim, and leaves the stored identity alone.
void GooglePlayServicesManager::ProcessAuthentication(bool success) {
    if (success) {
        Log::Info("AUTHENTICATED!");
        // The name and the mark belong together: PlayerIdentity reads both, and 1 makes it add the
        // device id. They are stored before the leaderboard opens.
        kUserNameGooglePlay.Set(userNameToUse);
        kInputNameUser.Set(1);
        kEmailGooglePlay.Set("");
        SavePreferences();
        if (openLeaderBoard) {
            if (const Ref<GUIManager> menu = GUIManager::Instance()) menu->LeaderBoardButton();
        }
        // An id shorter than two characters counts as none. A longer one is kept, so signing in
        // later under another name does not change who the player is in the tournaments.
        if (kTournamentUserId.Get().size() < 2) {
            // The device id is appended so that two players called "Max" get different ids.
            kTournamentUserId.Set(userNameToUse + Device::UniqueId());
            kTournamentUserName.Set(userNameToUse);
            kTournamentUserEmail.Set("");
            SavePreferences();
            if (openTournament) {
                if (const Ref<TournamentManager> tournaments = TournamentManager::Instance())
                    tournaments->Participate();
            }
        } else if (kTournamentUserEmail.Get().size() <= 1) {
            kTournamentUserEmail.Set("");
        }
    } else {
        if (openTournament) {
            if (const Ref<TournamentManager> tournaments = TournamentManager::Instance())
                tournaments->ConnectionError();
        }
        Log::Info("Failed to authenticate");
    }
    // Cleared on success and failure alike, so the next sign-in does not open the leaderboard
    // unasked.
    openLeaderBoard = false;
}

}  // namespace korvane
