// The second half of the tournament screens: the leaderboard, the claims, the badges and the prize form.
#include "frontend/Showing.h"
#include "frontend/menu/GUIManager.h"
#include "frontend/menu/MenuPorts.h"
#include "online/tournament/LeaderBoardEntryTournament.h"
#include "online/tournament/TournamentManager.h"
#include "online/tournament/TournamentServices.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/TextField.h"
#include "state/Prefs.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {
namespace {

// PopulateScrollView runs this many seconds after a good answer, so the loading screen stays up a
// moment longer.
constexpr float kFillDelay = 0.1f;
// The name under which WebServiceSuccess schedules the filling and FetchScores cancels it. Both
// must use the same text, or a cancelled filling would still run.
constexpr const char* kFillCall = "PopulateScrollView";
constexpr size_t kMostLogged = 4000;

// A missing object counts as hidden. The object's own flag is read, so a panel whose parent is
// hidden can still count as shown.
bool Shown(const Ref<SceneObject>& object) { return object && object->IsActiveSelf(); }

// Gives a view into `text`, not a copy, so it must not outlive the string. A text shorter than the
// limit comes back whole.
std::string_view Logged(const std::string& text) { return std::string_view(text).substr(0, kMostLogged); }

// The inverse of SortKeyName; a flag that is neither of the two names tested here counts as
// Points.
SortKey KeyOf(const std::string& flag) {
    return flag == "ttlKills" ? SortKey::Kills : flag == "ttlTimePlayed" ? SortKey::TimePlayed : SortKey::Points;
}

/// Well formed: something before the "@", and a domain of more than two characters with a dot inside it.
bool IsEmail(std::string_view email) {
    const std::vector<std::string> parts = Split(email, '@');
    if (parts.size() < 2 || parts[0].empty() || parts[1].size() <= 2) return false;
    const std::vector<std::string> domain = Split(parts[1], '.');
    return domain.size() >= 2 && !domain[0].empty() && !domain[1].empty();
}

}  // namespace

// The sort key is part of the name, so kills, time played and points of one tournament are claimed
// separately. A value of 1 means claimed.
Pref<int> TournamentManager::ClaimMark(std::string_view sortKey) const {
    return Pref<int>(rewardClaimedFor + tID + std::string(sortKey));
}

// The prize button starts hidden because the player's rank is unknown until OnGetScoresComplete
// has read the answer.
void TournamentManager::OpenTournamentLeaderBoard() {
    CloseTournamentPopup();
    SetShown(tournamentLeaderBoard, true);
    ShowEither(true, loadingScreen, errorScreen);
    SetShown(prizeButton, false);
    FetchScores();
}

void TournamentManager::CloseTournamentLeaderBoard() {
    SetShown(tournamentLeaderBoard, false);
    if (const Ref<GUIManager> menu = GUIManager::Instance()) {
        SetShown(menu->cRButton, false);
        if (menu->showCR) SetShown(menu->cRButton, true);
    }
}

// Clears the old ranking before asking for the new one. The answer comes back through
// OnGetScoresComplete or OnGetScoresFailed, and one of these ends the loading state.
void TournamentManager::FetchScores() {
    if (scrollview) SetShown(&scrollview->Object(), false);
    if (userEntry) SetShown(&userEntry->Object(), false);
    ShowEither(true, loadingScreen, errorScreen);
    allScores.clear();
    // A filling may still be waiting from the previous answer. Left alone, it would hide the
    // loading screen and show an empty list while the new answer is on its way.
    CancelCalls(kFillCall);
    TournamentServices::Instance().GetScores(kTournamentUserId.Get(), kTournamentId.Get(),
                                             GetNumberOfPeopleToShowInLeaderboard(), flag);
}

// A change of tab is refused while loading, because OnGetScoresComplete reads the answer by the
// flag of that moment. Were the flag to change in between, a ranking by kills could be read as one
// by time played.
void TournamentManager::SwitchList(int tabValue) {
    if (Shown(loadingScreen)) return;
    const std::string key(SortKeyName(SortKeyOfTab(tabValue)));
    // Stores the new key and compares the old one in a single step; choosing the tab already open
    // fetches nothing.
    if (std::exchange(flag, key) == key) return;
    SetAllShown(tabButtonHighlight, false);
    if (tabValue >= 0 && tabValue < tabButtonHighlight.Count()) SetShown(tabButtonHighlight[tabValue], true);
    FetchScores();
}

void TournamentManager::OnGetScoresComplete(const std::string& response) {
    Log::Info("RESPONCE (GUIManager) = {}", Logged(response));
    if (!Shown(tournamentLeaderBoard)) return;  // an answer for a screen that has been left
    // `flag` still names the key that FetchScores asked for, since SwitchList does not change it
    // while the loading screen is up.
    const std::optional<Ranking> ranking = ReadRanking(response, KeyOf(flag));
    if (!ranking) return OnGetScoresFailed("The ranking is unreadable");
    if (ranking->noRanking) return CloseTournamentLeaderBoard();
    // The last row is the player's own and goes to `userEntry`, so it is left out here: eleven
    // rows give ten in the list. With no rows nothing is subtracted, which keeps the range valid.
    allScores.assign(ranking->rows.begin(), ranking->rows.end() - (ranking->rows.empty() ? 0 : 1));
    // Zero means no known rank, and Claim refuses it. Without this reset a rank from the previous
    // tab could be claimed under the new one.
    shownRank = 0;
    if (!ranking->rows.empty() && userEntry) {
        const RankingRow& own = ranking->rows.back();
        userEntry->PopulateTextItems(std::to_string(own.rank), own.name, own.value);
        shownRank = own.rank;
        // Only the rewarded ranks win, from 1 to N.
        const bool rewarded = !tActive && own.rank <= GetNumberOfPeopleToReward();
        SetShown(prizeButton, rewarded);
        if (rewarded && ClaimMark(flag).Get() != 1) {
            // Ranks count from 1 and the list from 0. With "500,300,100", rank 2 takes index 1 and
            // wins 300, while a rewarded rank 5 lies past the end and takes the last amount, 100.
            // When the list is empty, `rewardValue` keeps the single amount that FillTexts put
            // there.
            if (static_cast<size_t>(own.rank - 1) < rewardValueList.size()) {
                rewardValue = rewardValueList[own.rank - 1];
            } else if (!rewardValueList.empty()) {
                rewardValue = rewardValueList.back();
            }
            userEntry->EnableClaimButton();
        }
    }
    // The rows are not built here but by PopulateScrollView after the delay, which also takes down
    // the loading screen.
    WebServiceSuccess();
}

void TournamentManager::OnGetScoresFailed(const std::string& error) {
    Log::Info("The tournament ranking failed: {}", error);
    ShowEither(true, errorScreen, loadingScreen);
}

void TournamentManager::WebServiceSuccess() {
    CallAfter(kFillDelay, kFillCall, &TournamentManager::PopulateScrollView);
}

void TournamentManager::PopulateScrollView() {
    if (scrollview) SetShown(&scrollview->Object(), true);
    if (userEntry) SetShown(&userEntry->Object(), true);
    SetAllShown({loadingScreen, errorScreen}, false);
    if (!ScrollContent) return;
    for (SceneObject* row : ScrollContent->Children()) {
        // Just the children carrying an entry component are removed, so other objects placed under
        // the content survive a refill.
        if (row->Get<LeaderBoardEntryTournament>()) row->Destroy();
    }
    Log::Info("ALSCORES-3: {}", allScores.size());
    for (const RankingRow& score : allScores) {
        SceneObject& row = Spawn(scrollItem, ScrollContent);
        if (const auto entry = row.Get<LeaderBoardEntryTournament>()) {
            entry->PopulateTextItems(std::to_string(score.rank), score.name, score.value);
        }
    }
    // Back to the start of the list, as the offset may be left from a longer or scrolled one.
    if (scrollview) scrollview->SetOffset(0);
}

// Pays the prize for the current tab. The conditions are tested again here because the method can
// be called apart from the button: the rank must lie from 1 to the number rewarded, the tournament
// must be over and the mark unset. `rewardValue` was chosen when the ranking arrived.
void TournamentManager::Claim() {
    if (shownRank < 1 || shownRank > GetNumberOfPeopleToReward() || tActive || ClaimMark(flag).Get() == 1) return;
    if (userEntry) SetShown(userEntry->claimButton, false);
    {
        // The medals and the mark that they were paid are saved together, so neither can be had twice.
        const SaveBatch together;
        if (const Ref<GameStatisticsManager> statistics = GameStatisticsManager::Instance()) {
            statistics->IncrementMedals(rewardValue);
        }
        ClaimMark(flag).Set(1);
        SavePreferences();
    }
    // Announced after the batch has closed, when medals and mark are already stored.
    menuPorts->announceReward(AdRewardType::IAP_medals, rewardValue);
    // Kills and time played have badges of their own to take down; a claim by points leaves the
    // badges as they are.
    if (flag == "ttlKills") DisableNotificationKills();
    if (flag == "ttlTimePlayed") DisableNotificationTime();
}

void TournamentManager::EnableNotificationKills() {
    if (!rewardNotificationKills) return;
    rewardNotificationKills->text = "1";
    // The badge is the label's parent. The counter moves just when the badge goes from hidden to
    // shown, so a second call for the same prize does not count it twice.
    if (const Ref<SceneObject> badge = rewardNotificationKills->Object().Parent(); badge && !badge->IsActiveSelf()) {
        badge->SetActive(true);
        ++notificationCounter;
    }
    if (rewardNotificationTournament) {
        rewardNotificationTournament->text = std::to_string(notificationCounter);
        SetShown(rewardNotificationTournament->Object().Parent(), true);
    }
}

void TournamentManager::EnableNotificationTime() {
    if (!rewardNotificationTime) return;
    rewardNotificationTime->text = "1";
    // Counted in the same way as the kills badge: with both showing, the total reads 2.
    if (const Ref<SceneObject> badge = rewardNotificationTime->Object().Parent(); badge && !badge->IsActiveSelf()) {
        badge->SetActive(true);
        ++notificationCounter;
    }
    if (rewardNotificationTournament) {
        rewardNotificationTournament->text = std::to_string(notificationCounter);
        SetShown(rewardNotificationTournament->Object().Parent(), true);
    }
}

void TournamentManager::DisableNotificationKills() {
    if (!rewardNotificationKills) return;
    // The counter drops just when a showing badge is hidden, so claiming without a badge cannot
    // push it below zero.
    if (const Ref<SceneObject> badge = rewardNotificationKills->Object().Parent(); badge && badge->IsActiveSelf()) {
        badge->SetActive(false);
        --notificationCounter;
    }
    if (rewardNotificationTournament) {
        rewardNotificationTournament->text = std::to_string(notificationCounter);
        // The total stays up while the other badge is still waiting: claiming kills takes it from
        // 2 to 1, claiming time played then to 0, and it goes.
        if (notificationCounter == 0) SetShown(rewardNotificationTournament->Object().Parent(), false);
    }
}

void TournamentManager::DisableNotificationTime() {
    if (!rewardNotificationTime) return;
    if (const Ref<SceneObject> badge = rewardNotificationTime->Object().Parent(); badge && badge->IsActiveSelf()) {
        badge->SetActive(false);
        --notificationCounter;
    }
    if (rewardNotificationTournament) {
        rewardNotificationTournament->text = std::to_string(notificationCounter);
        if (notificationCounter == 0) SetShown(rewardNotificationTournament->Object().Parent(), false);
    }
}

// Looks for unclaimed prizes without filling the leaderboard. It begins with the kills ranking
// requested by OnGetTournamentsComplete; `flagDummy` tells which ranking an answer belongs to.
void TournamentManager::OnGetScoresDummyComplete(const std::string& response) {
    Log::Info("RESPONCE (GUIManager) = {}", Logged(response));
    const std::optional<Ranking> ranking = ReadRanking(response, SortKey::Kills);
    if (!ranking) return OnGetScoresDummyFailed("The ranking is unreadable");
    if (ranking->noRanking) return CloseTournamentLeaderBoard();
    if (ranking->rows.empty()) return;
    const int rank = ranking->rows.back().rank;
    const int rewarded = GetNumberOfPeopleToReward();
    Log::Info("RankRCVD: {}", rank);
    Log::Info("RankMAX: {}", rewarded);
    if (tActive || rank > rewarded) return;
    if (flagDummy == "ttlKills") {
        if (ClaimMark("ttlKills").Get() != 1) EnableNotificationKills();
        // Moved on before the second request, so that its answer takes the other branch. Otherwise
        // the answer for time played would be handled as kills and ask again.
        flagDummy = "ttlTimePlayed";
        TournamentServices::Instance().GetScoresDummy(kTournamentUserId.Get(), kTournamentId.Get(),
                                                      GetNumberOfPeopleToShowInLeaderboard(), "ttlTimePlayed");
    } else if (flagDummy == "ttlTimePlayed" && ClaimMark("ttlTimePlayed").Get() != 1) {
        EnableNotificationTime();
    }
}

void TournamentManager::OnGetScoresDummyFailed(const std::string& error) {
    Log::Info("The tournament badges failed: {}", error);
    // This request also runs while the leaderboard is closed, and then a failure goes no further
    // than the log.
    if (Shown(tournamentLeaderBoard)) ShowEither(true, errorScreen, loadingScreen);
}

void TournamentManager::OpenRewardPopup() {
    SetAllShown({rewardPopup, rewardPopupMain}, true);
    SetAllShown({rewardPopupError, rewardPopupLoading}, false);
    if (errorString) SetShown(&errorString->Object(), false);
}

void TournamentManager::RewardLoading() {
    SetAllShown({rewardPopupMain, rewardPopupError}, false);
    SetShown(rewardPopupLoading, true);
}

void TournamentManager::RewardConnectionError() {
    SetAllShown({rewardPopupMain, rewardPopupLoading}, false);
    SetShown(rewardPopupError, true);
}

void TournamentManager::CloseRewardPopup() {
    SetShown(rewardPopup, false);
    // The error panel's own flag is read, so it still tells what was showing after the popup
    // around it is hidden. After a failed submission the leaderboard closes too.
    if (Shown(rewardPopupError)) CloseTournamentLeaderBoard();
}

// One of the two is enough: a well-formed email or any non-empty phone number. A good email is
// stored here, because SubmitPhone sends the stored one; with just a number, the address stored
// earlier goes along.
bool TournamentManager::ValidValuesProvided() {
    const std::string email = emailField ? emailField->text : std::string();
    if (IsEmail(email)) {
        kTournamentUserEmail.Set(email);
        SavePreferences();
        return true;
    }
    return mobileNumberField && !mobileNumberField->text.empty();
}

void TournamentManager::SubmitPhone() {
    if (!ValidValuesProvided()) {
        if (errorString) SetShown(&errorString->Object(), true);
        return;
    }
    if (errorString) SetShown(&errorString->Object(), false);
    RewardLoading();
    TournamentServices::Instance().UpdateUser(kTournamentUserId.Get(), tID,
                                              mobileNumberField ? mobileNumberField->text : std::string(),
                                              kTournamentUserEmail.Get());
}

void TournamentManager::OnUpdateUserComplete(const std::string& /*responce*/) {
    // This mark has no sort key in its name, so it is separate from the marks Claim sets and does
    // not block a claim of medals.
    Pref<int>(rewardClaimedFor + tID).Set(1);
    SavePreferences();
    CloseRewardPopup();
}

void TournamentManager::OnUpdateUserFailed(const std::string& /*error*/) { RewardConnectionError(); }

}  // namespace korvane
