#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "platform/services/GameServices.h"

namespace korvane {

class TextField;

/// The platform's game services (sign-in, their leaderboard and achievement screens, score and achievement reports),
/// and the name sign-in, which makes a typed name the player's identity for the leaderboard and the tournaments. It
/// sits on the managers object, so the end of a mission reaches it too.
class GooglePlayServicesManager : public Component {
public:
    enum class LoginCallState { lcs_normal, lcs_leaderboard, lcs_achievement, lcs_GPGS };
    enum Leaderboard { l0_highScores, l1_timePlayed, l2_accuracy, l3_longestShot, l4_headshots, l5_totalKills };
    enum Achievements { a0_kills_50, a1_kills_100, a2_kills_200, a3_headshots_50, a4_headshots_100, a5_headshots_200 };

    /// Null until the managers object exists.
    static Ref<GooglePlayServicesManager> Instance() { return instance; }

    Ref<TextField> userName, userNameLeaderboard;  ///< the menu hands its fields over before a sign-in
    std::string userNameToUse;
    std::string adsDebug = "empty";
    /// By board index; board 0 is no more.
    std::array<std::string, 6> leaderboardIDs;
    std::array<std::string, 6> achievementIDs;
    bool openLeaderBoard = false;
    bool openTournament = false;

    void GPGSLogin(LoginCallState lcs);
    void GPGSShowLeaderboard();
    void GPGSShowAchievements();
    void GPSGPostScoreToLeaderBoard(int id, int64_t score);
    void GPSGPostAchievement(int id, double progress);
    void LoginLeaderboardPressedFromMenu();
    void LoginTournamentPressedFromMenu();
    void Login(bool openLBoard);
    void LoginTournament();
    void ProcessAuthentication(bool success);

private:
    void OnCreate() override;
    void OnStart() override;
    void Status(std::string status);

    GameServices::Configuration config;
    static inline Ref<GooglePlayServicesManager> instance;
};

}  // namespace korvane
