#pragma once

#include <string>

#include "online/leaderboard/LeaderboardValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace korvane {

class Label;
class LeaderBoardEntry;
class ScrollView;

/// The global leaderboard: the top players of one lifetime statistic in one mode, and the player's own place.
class GetLeaderboardWebService : public Component {
public:
    /// Null in a scene without the screen.
    static Ref<GetLeaderboardWebService> Instance() { return instance; }

    static constexpr int kPort = 8090;
    static constexpr int kMostRows = 100;

    std::string flag = "points";
    std::string gameModeString = "Heroic";
    Ref<Label> title;
    List<Ref<SceneObject>> tabButtonHighlight;
    Ref<SceneObject> HeroicSelected, Heroic, LegendarySelected, Legendary;
    Ref<SceneObject> loadingScreen, errorScreen;
    /// Shown in place of the list while no leaderboard server is set.
    Ref<SceneObject> offlineScreen;
    Ref<ScrollView> scrollview;
    Ref<SceneObject> ScrollContent;
    Template scrollItem;
    Ref<SceneObject> userEntry;
    Ref<LeaderBoardEntry> playerScore;
    Ref<SceneObject> fBGamePlayPanel;
    std::string userFBusedIDis, userFBchangedIDis;

    void HeroicClicked();
    void LegendaryClicked();
    void SwitchList(int tabValue);
    void FetchScores();
    void PopulateScrollView();
    void ShowFBGamePlayPanel();
    void HideFBGamePlayPanel();
    /// Leaves the screen: back to the main menu there, or just closed.
    void Close();

    /// Takes the server's answer; false when it is no usable ranking.
    bool TakeAnswer(const std::string& answer);

private:
    void OnCreate() override;
    Routine GetScores(int query);
    void ShowError();

    std::vector<LeaderboardLine> allScores;
    bool ownShown = false;
    int queries = 0;  ///< the answer to an older query than the last is dropped

    static inline Ref<GetLeaderboardWebService> instance;
};

/// One row: rank, name, value.
class LeaderBoardEntry : public Component {
public:
    Ref<Label> rankText, nameText, scoreText;
    void PopulateTextItems(const std::string& rank, const std::string& name, const std::string& score);
};

/// Sends the player's lifetime totals to the leaderboard once, and then removes its object.
class PushStatsWebService : public Component {
private:
    void OnStart() override;
    Routine Upload();
};

/// The social-network panel, which has no network behind it.
class SecondaryFBUI : public Component {
public:
    static Ref<SecondaryFBUI> Instance() { return instance; }
    Ref<SceneObject> HeaderNotLoggedIn, HeaderLoggedIn, LoadingText, LoginButton, ProfilePic, WelcomeText;
    void RedrawUI() {}
    void OnLoginClicked() {}
    void OnChallengeClicked(int /*index*/) {}
    void OnBragClicked(int /*index*/) {}
    void Close();

private:
    void OnCreate() override { instance = this; }
    static inline Ref<SecondaryFBUI> instance;
};

/// Starts the upload of the player's totals, on an object of its own that outlives the scene; nothing without a server.
void StartLeaderboardUpload();

/// False while no leaderboard server is set: the boards are then off, and nothing is sent.
bool LeaderboardIsSetUp();

/// Asks the leaderboard for one statistic in one mode, as the screen does, and hands the answer to `done` in a later
/// frame: none when the server could not be reached or answered nothing usable.
void QueryLeaderboard(const std::string& mode, const std::string& flag,
                      std::function<void(std::optional<LeaderboardAnswer>)> done);

}  // namespace korvane
