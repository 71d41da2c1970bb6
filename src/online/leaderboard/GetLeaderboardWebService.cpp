/*
 * Fetches leaderboard rankings over HTTP, shows them as a list, and uploads the player's own
 * totals. On the screen, a click on a mode or a tab changes `gameModeString` or `flag` and calls
 * `FetchScores`, which starts `GetScores`; `TakeAnswer` stores the rows, and a delayed
 * `PopulateScrollView` builds them. `queries` numbers the requests so that a late answer cannot
 * overwrite a newer choice. Other screens ask through `QueryLeaderboard`, and uploads start with
 * `StartLeaderboardUpload`; both run on objects of their own that outlive a scene change and
 * remove themselves.
 */
#include "online/leaderboard/GetLeaderboardWebService.h"

#include "frontend/Showing.h"
#include "frontend/menu/GUIManager.h"
#include "online/OnlinePrefs.h"
#include "online/leaderboard/LeaderboardValues.h"
#include "online/tournament/TournamentData.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/net/Http.h"
#include "platform/scene/Registration.h"
#include "platform/storage/JsonReader.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ScrollView.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/Translate.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {
namespace {

constexpr float kFillDelay = 0.1f;
// The delayed fill is scheduled and cancelled under this name, so both places must use the same
// one.
constexpr const char* kFillCall = "PopulateScrollView";
constexpr size_t kMostLogged = 4000;

// A view into `text`, not a copy, so it must be used while the text lives. Shorter texts come back
// whole.
std::string_view Logged(const std::string& text) { return std::string_view(text).substr(0, kMostLogged); }

WebService Board() { return {Settings::Text("leaderboard.host"), "http", GetLeaderboardWebService::kPort}; }

std::string UrlOf(std::string_view path) { return Board().Url(path); }

/// JSON in ASCII: everything else is written as a \u escape.
WebRequest PostJson(std::string_view path, const Json& body) {
    return Http::Post(UrlOf(path), body.dump(-1, ' ', true), {{"Content-Type", "application/json"}});
}

std::string ModeName(GameMode mode) { return std::string(NameOf(mode)); }

// `flag` names the statistic to rank by. `PlayerIdentity` goes along so that the answer can hold
// the player's own place besides the top rows.
WebRequest Ask(const std::string& mode, const std::string& flag) {
    const Json body = {{"gameMode", mode}, {"userName", PlayerIdentity()}, {"flag", flag}};
    Log::Info("JSON QUERY PARAMETERS = {}", body.dump(-1, ' ', true));
    return PostJson("/LeaderBoard/getTopUserRankings", body);
}

/// Runs one query for a screen elsewhere, and then goes.
class LeaderboardQuery : public Component {
public:
    // The arguments are taken by value because the routine goes on after its caller has returned,
    // when references to the caller's strings could be gone.
    Routine Run(std::string mode, std::string flag, std::function<void(std::optional<LeaderboardAnswer>)> done) {
        const WebRequest request = Ask(mode, flag);
        co_await request;
        std::optional<LeaderboardAnswer> read;
        if (request.Failed()) {
            Log::Info("Error{}", request.Error());
        } else {
            read = ReadLeaderboard(request.Body(), flag);
            // The stored rank is left as it was when the answer has no line for this player.
            if (read && read->player) {
                kUserRankValue.Set(read->playerRank);
                SavePreferences();
            }
        }
        Object().Destroy();
        // Called after a failure too, then with an empty optional, so the asking screen learns
        // that the query is over.
        done(std::move(read));
    }
};

}  // namespace

KORVANE_COMPONENT(GetLeaderboardWebService,
                  FIELDS(flag, gameModeString, title, tabButtonHighlight, HeroicSelected, Heroic, LegendarySelected,
                         Legendary, loadingScreen, errorScreen, offlineScreen, scrollview, ScrollContent, scrollItem,
                         userEntry, playerScore, fBGamePlayPanel, userFBusedIDis, userFBchangedIDis),
                  OPERATIONS(HeroicClicked, LegendaryClicked, SwitchList, FetchScores, ShowFBGamePlayPanel,
                             HideFBGamePlayPanel, Close));
KORVANE_COMPONENT(LeaderBoardEntry, FIELDS(rankText, nameText, scoreText));
KORVANE_COMPONENT(PushStatsWebService);
KORVANE_COMPONENT(LeaderboardQuery);
KORVANE_COMPONENT(SecondaryFBUI,
                  FIELDS(HeaderNotLoggedIn, HeaderLoggedIn, LoadingText, LoginButton, ProfilePic, WelcomeText),
                  OPERATIONS(RedrawUI, OnLoginClicked, OnChallengeClicked, OnBragClicked, Close));

// Sets up the first tab without fetching anything; the list is loaded by a later call to
// `FetchScores`. The mode is not chosen here either, but by the two mode buttons.
void GetLeaderboardWebService::OnCreate() {
    instance = this;
    flag = "points";
    if (title) title->SetTerm(TabOf(0).title);
    SetAllShown(tabButtonHighlight, false);
    if (!tabButtonHighlight.empty()) SetShown(tabButtonHighlight[0], true);
}

// Each mode has two pictures, selected and plain, and exactly one of each pair is shown. The
// scores are fetched again even if this mode was already chosen, which also serves as a retry.
void GetLeaderboardWebService::HeroicClicked() {
    gameModeString = "Heroic";
    SetAllShown({HeroicSelected, Legendary}, true);
    SetAllShown({Heroic, LegendarySelected}, false);
    FetchScores();
}

void GetLeaderboardWebService::LegendaryClicked() {
    gameModeString = "Legendary";
    SetAllShown({Heroic, LegendarySelected}, true);
    SetAllShown({HeroicSelected, Legendary}, false);
    FetchScores();
}

// Tabs are ignored while an answer is awaited. The mode buttons have no such lock and rely on the
// query number instead.
void GetLeaderboardWebService::SwitchList(int tabValue) {
    if (IsOpen(loadingScreen)) return;
    const StatisticTab& tab = TabOf(tabValue);
    if (title) title->SetTerm(tab.title);
    // Stores the new flag and compares the old one with it in one step: picking the tab that is
    // already open ends here, with no new request.
    if (std::exchange(flag, tab.flag) == tab.flag) return;
    SetAllShown(tabButtonHighlight, false);
    // There may be fewer highlights than tabs; a tab without one still loads its list.
    if (tabValue >= 0 && tabValue < tabButtonHighlight.Count()) SetShown(tabButtonHighlight[tabValue], true);
    FetchScores();
}

// Puts the screen back to its waiting state before asking. Rows, own entry and error are hidden,
// and a fill still scheduled for the previous answer is cancelled, as it would otherwise show the
// emptied list and take the loading screen away too early.
void GetLeaderboardWebService::FetchScores() {
    if (scrollview) SetShown(&scrollview->Object(), false);
    SetAllShown({userEntry, errorScreen}, false);
    allScores.clear();
    CancelCalls(kFillCall);
    ++queries;  // an answer still on its way is dropped
    // Exactly one of the two screens is shown: offline without a configured host, loading with
    // one.
    SetShown(offlineScreen, !LeaderboardIsSetUp());
    SetShown(loadingScreen, LeaderboardIsSetUp());
    if (LeaderboardIsSetUp()) Start(GetScores(queries));
}

// `query` is the value of `queries` at the start. If Heroic is query 4 and Legendary is clicked
// before the answer comes, `queries` is 5, and answer 4 is dropped without touching the screen
// that now waits for 5.
Routine GetLeaderboardWebService::GetScores(int query) {
    userFBusedIDis.clear();
    userFBchangedIDis.clear();
    const WebRequest request = Ask(gameModeString, flag);
    co_await request;
    if (query != queries) co_return;  // a newer query has replaced this one
    if (request.Failed()) {
        Log::Info("Error{}", request.Error());
        co_return ShowError();
    }
    Log::Info("Success Get Scores = {}", Logged(request.Body()));
    if (!TakeAnswer(request.Body())) ShowError();
}

void GetLeaderboardWebService::ShowError() {
    SetShown(loadingScreen, false);
    SetShown(errorScreen, true);
}

// False means that the answer could not be read, and the caller then shows the error. An answer
// without the player is still good: the list is shown without the own entry.
bool GetLeaderboardWebService::TakeAnswer(const std::string& answer) {
    std::optional<LeaderboardAnswer> read = ReadLeaderboard(answer, flag);
    if (!read) return false;
    // Kept for `PopulateScrollView`, which runs later, when `read` is gone.
    ownShown = read->player.has_value();
    if (read->player) {
        userFBusedIDis = read->usedName;
        userFBchangedIDis = read->changedName;
        kUserRankValue.Set(read->playerRank);
        SavePreferences();
        if (playerScore) playerScore->PopulateTextItems(read->player->rank, read->player->name, read->player->value);
    }
    allScores = std::move(read->rows);
    // The loading screen stays up until the fill runs, a tenth of a second from now.
    CallAfter(kFillDelay, kFillCall, &GetLeaderboardWebService::PopulateScrollView);
    return true;
}

// Works from `allScores` and `ownShown` alone, so `TakeAnswer` must have set both.
void GetLeaderboardWebService::PopulateScrollView() {
    if (scrollview) SetShown(&scrollview->Object(), true);
    SetShown(userEntry, ownShown);  // a player whom the board does not know yet has no row
    SetAllShown({loadingScreen, errorScreen}, false);
    if (!ScrollContent) return;
    for (SceneObject* row : ScrollContent->Children()) {
        // Just the rows of an earlier list are removed; other children of the content stay.
        if (row->Get<LeaderBoardEntry>()) row->Destroy();
    }
    for (const LeaderboardLine& line : allScores) {
        SceneObject& made = Spawn(scrollItem, ScrollContent);
        if (const auto entry = made.Get<LeaderBoardEntry>()) entry->PopulateTextItems(line.rank, line.name, line.value);
    }
    // Without this a new list would open at the place to which the old one was scrolled.
    if (scrollview) scrollview->SetOffset(0);
}

void GetLeaderboardWebService::ShowFBGamePlayPanel() {
    SetShown(fBGamePlayPanel, true);
    if (const Ref<SecondaryFBUI> panel = SecondaryFBUI::Instance()) panel->RedrawUI();
}

void GetLeaderboardWebService::HideFBGamePlayPanel() { SetShown(fBGamePlayPanel, false); }

// If the menu holds this very object as its leaderboard, the menu does the closing, as it has its
// own way back. Anywhere else the screen just switches itself off.
void GetLeaderboardWebService::Close() {
    if (const Ref<GUIManager> menu = GUIManager::Instance(); menu && menu->leaderBoardMenu == &Object()) {
        return menu->LeaderBoardBack();
    }
    Object().SetActive(false);
}

// Rank and score are shown as they come; just the name is shortened.
void LeaderBoardEntry::PopulateTextItems(const std::string& rank, const std::string& name, const std::string& score) {
    rankText->text = rank;
    nameText->text = ShortName(name);
    scoreText->text = score;
}

void SecondaryFBUI::Close() {
    // The panel to hide is found from the loading text, two levels up, so moving that label in the
    // scene changes what gets closed.
    if (LoadingText && LoadingText->Parent()) SetShown(LoadingText->Parent()->Parent(), false);
}

void PushStatsWebService::OnStart() { Start(Upload()); }

// Sends lifetime totals for the current mode, not the gain since the last upload. The body is
// complete before the wait, so what the player does meanwhile is left for the next upload.
// `totalMedals` is read from the manager itself rather than from the figures of the mode.
Routine PushStatsWebService::Upload() {
    const GameState& state = GameState::GetInstance();
    GameStatisticsManager& statistics = *GameStatisticsManager::Instance();
    const auto lifetime = statistics.LifetimeOf(state.currentGameMode);
    const Json body = {{"gameMode", ModeName(state.currentGameMode)},
                       {"userName", PlayerIdentity()},
                       {"totalKills", lifetime.kills},
                       {"totalHeadKills", lifetime.headKills},
                       {"totalShotsFired", lifetime.shotsFired},
                       {"totalShotsHitEnemy", lifetime.shotsHit},
                       {"totalKillPoints", TruncateToInt(lifetime.killPoints)},
                       {"longestShotDistance", lifetime.longestShot},
                       {"totalTimePlayed", TruncateToInt(lifetime.seconds)},
                       {"totalMedals", statistics.totalMedals},
                       {"starsEarned", state.GetTotalStarsForCurrentMode()}};
    Log::Info("JSON = {}", body.dump(-1, ' ', true));
    const WebRequest request = PostJson("/LeaderBoard/addLeaderBoard", body);
    co_await request;
    if (request.Failed()) {
        Log::Info("Error = {}", request.Error());
    } else {
        Log::Info("Success Push Stats = {}", Logged(request.Body()));
    }
    // Reached after success and failure alike. A failed upload is logged and not tried again.
    Object().Destroy();
}

// Goes by whether an address is configured; it does not test that the server can be reached.
bool LeaderboardIsSetUp() { return Board().HasAddress(); }

void StartLeaderboardUpload() {
    // `Upload` uses the statistics manager without a check of its own, so its absence has to be
    // caught here.
    if (!GameStatisticsManager::Instance() || !LeaderboardIsSetUp()) return;
    SceneObject& uploader = SceneObject::Create("PushScores");
    // The upload may still be waiting when the scene changes, and would be lost with the old
    // scene's objects.
    uploader.KeepAcrossScenes();
    uploader.Add<PushStatsWebService>();
}

}  // namespace korvane

namespace korvane {

// Each call gets its own holder, so several queries can run side by side. Unlike the screen's own
// fetch there is no query number: every answer reaches its `done`, and the caller must decide
// whether it still wants it.
void QueryLeaderboard(const std::string& mode, const std::string& flag,
                      std::function<void(std::optional<LeaderboardAnswer>)> done) {
    SceneObject& holder = SceneObject::Create("LeaderboardQuery");
    holder.KeepAcrossScenes();
    LeaderboardQuery& query = holder.Add<LeaderboardQuery>();
    query.Start(query.Run(mode, flag, std::move(done)));
}

}  // namespace korvane
