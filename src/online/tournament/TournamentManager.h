#pragma once

#include <string>
#include <vector>

#include "online/tournament/TournamentData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/storage/Pref.h"

namespace korvane {

class Image;
class Label;
class LeaderBoardEntryTournament;
class ScrollView;
class TextField;

/// The tournament screens of the menu: the button and popup that lead the player into the running tournament of the
/// endless missions, its leaderboard with three rankings, the medal claims once it has ended, and the prize form.
class TournamentManager : public Component {
public:
    /// Null outside the menu scene.
    static Ref<TournamentManager> Instance() { return instance; }

    // The keys of each tournament's texts and marks, which end with its id. The identity's are in state/Prefs.h.
    static inline const std::string rulesTextString = "rulesText_tournament";
    static inline const std::string rewardTextString = "rewardText_tournament";
    static inline const std::string titleTextString = "titleText_tournament";
    static inline const std::string numberOfPeopleToShowInLeaderboard = "numberOfPeopleToShowInLeaderboard_tournament";
    static inline const std::string numberOfPeopleToReward = "numberOfPeopleToReward_tournament";
    static inline const std::string rewardClaimedFor = "rewardClaimedForTournament:";

    // The popup.
    Ref<SceneObject> menuEntry;  ///< holds the button, and shows while the main menu does
    Ref<SceneObject> tournamentButtonMain, tournamentPopup, loadingPanel, tournamentPanel, errorPanel, loginPanel;
    Ref<SceneObject> infoPanel, infoPopup, nextTornamentPanel, playButton;
    List<Ref<Label>> titleTexts, infoTexts, rewardTexts, timerTexts;
    Ref<Label> headingText, timerText2;
    List<Ref<Image>> allImages;
    List<Ref<SceneObject>> androidLoginButts, iphoneLoginButts;
    Ref<Label> dummyIDText, dummyNameText, dummyEmailText;

    // The leaderboard.
    Ref<SceneObject> tournamentLeaderBoard, loadingScreen, errorScreen, ScrollContent, prizeButton;
    Ref<ScrollView> scrollview;
    Template scrollItem;
    Ref<LeaderBoardEntryTournament> userEntry;
    List<Ref<SceneObject>> tabButtonHighlight;
    Ref<Label> rewardNotificationKills, rewardNotificationTime, rewardNotificationTournament;
    Ref<SceneObject> rewardPopup, rewardPopupMain, rewardPopupLoading, rewardPopupError;
    Ref<TextField> mobileNumberField, emailField;
    Ref<Label> errorString;

    // The listed tournament.
    std::string tID, tName, tDetail, tRules, tCriteria, tReward;
    bool tActive = false;
    DateTime tCurrentDate{}, tEndDate{};
    float timeToAdd = 0;
    std::string tTimerString;
    bool nActive = false;
    DateTime tCurrentDate2{}, tNextDate{};
    float timeToAdd2 = 0;
    std::string tTimerString2;

    int rewardValue = 0;
    std::vector<int> rewardValueList;
    bool firstTime = false;
    std::string flag = "ttlKills";
    std::string flagDummy = "ttlKills";
    int notificationCounter = 0;

    // The popup.
    void CheckTournamentsAndShowButton();
    void OpenTournamentPopup();
    void CloseTournamentPopup();
    void Participate();
    void EnableLoading();
    void ConnectionError();
    void ConnectionSuccessful();
    void OpenInfoPanel();
    void BackFromInfoPanel();
    void OpenInfoPopup();
    void CloseInfoPopup();
    /// The back key; answers whether a tournament screen was open.
    bool AndroidBack();
    void DummyAssignLoginValues();

    // The leaderboard.
    void OpenTournamentLeaderBoard();
    void CloseTournamentLeaderBoard();
    void FetchScores();
    void SwitchList(int tabValue);
    void WebServiceSuccess();
    void PopulateScrollView();
    void Claim();
    void EnableNotificationKills();
    void EnableNotificationTime();
    void DisableNotificationKills();
    void DisableNotificationTime();
    void OpenRewardPopup();
    void RewardLoading();
    void RewardConnectionError();
    void CloseRewardPopup();
    void SubmitPhone();
    bool ValidValuesProvided();

    // What the service answers.
    void OnGetTournamentsComplete(const std::string& response);
    void OnGetTournamentsFailed(const std::string& error);
    void OnRegisterUserComplete(const std::string& response);
    void OnRegisterUserFailed(const std::string& error);
    void OnPushScoresComplete(const std::string& responce);
    void OnPushScoresFailed(const std::string& error);
    void OnGetScoresComplete(const std::string& response);
    void OnGetScoresFailed(const std::string& error);
    void OnGetScoresDummyComplete(const std::string& response);
    void OnGetScoresDummyFailed(const std::string& error);
    void OnUpdateUserComplete(const std::string& responce);
    void OnUpdateUserFailed(const std::string& error);

    /// 0 without a joined tournament.
    static int GetNumberOfPeopleToShowInLeaderboard();
    static int GetNumberOfPeopleToReward();
    void SaveCriteria(const std::string& text);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void FillTexts(const std::string& heading);
    void ShowOnly(const Ref<SceneObject>& panel);
    Routine StartDownload(std::string url);
    Pref<int> ClaimMark(std::string_view sortKey) const;
    /// The rank of the player's own row in the shown ranking, 0 before one came.
    int shownRank = 0;
    std::vector<RankingRow> allScores;

    static inline Ref<TournamentManager> instance;
};

}  // namespace korvane
