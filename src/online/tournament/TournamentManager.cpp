/*
 * Runs the tournament popup, its timers and the way into a tournament. The service's list sets the
 * current tournament, whose texts and criteria are saved under its id and read back from there, so
 * a tournament that has left the list can still be shown. Joining goes from Participate through
 * registration to a first push of zero scores, and that push opens the leaderboard. Two ids matter
 * throughout: `tID` is the tournament on show, `kTournamentId` the one the player joined. Answers
 * arrive through service events, connected while the component is enabled.
 */
#include "online/tournament/TournamentManager.h"

#include "frontend/Showing.h"
#include "frontend/map/LevelManager.h"
#include "frontend/menu/GUIManager.h"
#include "online/tournament/LeaderBoardEntryTournament.h"
#include "online/tournament/TournamentServices.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/TextField.h"
#include "state/Prefs.h"
#include "state/Translate.h"

namespace korvane {
namespace {

using TS = TournamentServices;

bool Shown(const Ref<SceneObject>& object) { return object && object->IsActiveSelf(); }

// An unknown flag counts as Points. OnStart also uses the result as an index, so the order of
// SortKey matters.
SortKey KeyOf(const std::string& flag) {
    return flag == "ttlKills" ? SortKey::Kills : flag == "ttlTimePlayed" ? SortKey::TimePlayed : SortKey::Points;
}

// Empty references in the list are skipped, so a scene may leave some labels unset.
void SetTexts(const List<Ref<Label>>& labels, const std::string& text) {
    for (const Ref<Label>& label : labels) {
        if (label) label->text = text;
    }
}

// Reads a text saved for one tournament; the preference's name is the key followed directly by the
// id.
std::string Stored(const std::string& key, const std::string& id) { return Pref<std::string>(key + id).Get(); }

}  // namespace

KORVANE_COMPONENT(TournamentManager,
                  FIELDS(menuEntry, tournamentButtonMain, tournamentPopup, loadingPanel, tournamentPanel, errorPanel,
                         loginPanel, infoPanel, infoPopup, nextTornamentPanel, playButton, titleTexts, infoTexts,
                         rewardTexts, timerTexts, headingText, timerText2, allImages, androidLoginButts,
                         iphoneLoginButts, dummyIDText, dummyNameText, dummyEmailText, tournamentLeaderBoard,
                         loadingScreen, errorScreen, ScrollContent, prizeButton, scrollview, scrollItem, userEntry,
                         tabButtonHighlight, rewardNotificationKills, rewardNotificationTime,
                         rewardNotificationTournament, rewardPopup, rewardPopupMain, rewardPopupLoading,
                         rewardPopupError, mobileNumberField, emailField, errorString, tID, tActive, nActive,
                         rewardValue, firstTime, flag, flagDummy, notificationCounter, tTimerString, tTimerString2),
                  OPERATIONS(CheckTournamentsAndShowButton, OpenTournamentPopup, CloseTournamentPopup, Participate,
                             EnableLoading, ConnectionError, ConnectionSuccessful, OpenInfoPanel, BackFromInfoPanel,
                             OpenInfoPopup, CloseInfoPopup, AndroidBack, DummyAssignLoginValues,
                             OpenTournamentLeaderBoard, CloseTournamentLeaderBoard, FetchScores, SwitchList, Claim,
                             OpenRewardPopup, CloseRewardPopup, SubmitPhone));

void TournamentManager::OnCreate() { instance = this; }

// An event connected here must also stand in the list in OnDisable, or it would still call this
// component after it is disabled.
void TournamentManager::OnEnable() {
    TS::getTournamentsComplete.Connect(*this, &TournamentManager::OnGetTournamentsComplete);
    TS::getTournamentsFailed.Connect(*this, &TournamentManager::OnGetTournamentsFailed);
    TS::registerUserComplete.Connect(*this, &TournamentManager::OnRegisterUserComplete);
    TS::registerUserFailed.Connect(*this, &TournamentManager::OnRegisterUserFailed);
    TS::pushScoresComplete.Connect(*this, &TournamentManager::OnPushScoresComplete);
    TS::pushScoresFailed.Connect(*this, &TournamentManager::OnPushScoresFailed);
    TS::getScoresComplete.Connect(*this, &TournamentManager::OnGetScoresComplete);
    TS::getScoresFailed.Connect(*this, &TournamentManager::OnGetScoresFailed);
    TS::getScoresDummyComplete.Connect(*this, &TournamentManager::OnGetScoresDummyComplete);
    TS::getScoresDummyFailed.Connect(*this, &TournamentManager::OnGetScoresDummyFailed);
    TS::updateUserComplete.Connect(*this, &TournamentManager::OnUpdateUserComplete);
    TS::updateUserFailed.Connect(*this, &TournamentManager::OnUpdateUserFailed);
}

void TournamentManager::OnDisable() {
    for (TS::Event* event :
         {&TS::getTournamentsComplete, &TS::getTournamentsFailed, &TS::registerUserComplete, &TS::registerUserFailed,
          &TS::pushScoresComplete, &TS::pushScoresFailed, &TS::getScoresComplete, &TS::getScoresFailed,
          &TS::getScoresDummyComplete, &TS::getScoresDummyFailed, &TS::updateUserComplete, &TS::updateUserFailed}) {
        event->Disconnect(*this);
    }
}

void TournamentManager::OnStart() {
    // The tournament button stays hidden until OnGetTournamentsComplete finds something to show.
    SetAllShown({tournamentPopup, tournamentLeaderBoard, tournamentButtonMain, nextTornamentPanel}, false);
    SetAllShown(tabButtonHighlight, false);
    // The highlights must lie in the order of SortKey: 0 for kills, 1 for time played, 2 for
    // points.
    if (!tabButtonHighlight.empty()) SetShown(tabButtonHighlight[static_cast<int>(KeyOf(flag))], true);
    if (rewardNotificationTournament) SetShown(rewardNotificationTournament->Object().Parent(), false);
}

void TournamentManager::OnFrame() {
    if (menuEntry) {
        const Ref<GUIManager> menu = GUIManager::Instance();
        // The entry shows just while the main menu is open and neither tournament screen covers
        // it.
        menuEntry->SetActive(menu && IsOpen(menu->mainGui) && !Shown(tournamentPopup) && !Shown(tournamentLeaderBoard));
    }
    const float elapsed = Time::Delta();
    if (tActive && (Shown(tournamentPopup) || Shown(tournamentLeaderBoard))) timeToAdd += elapsed;
    if (nActive) timeToAdd2 += elapsed;
    // Dates are reckoned in whole milliseconds while frame times are fractions of a second: 1.5
    // becomes 1500 ms.
    const auto passed = [](float seconds) { return std::chrono::milliseconds(std::llround(seconds * 1000.0)); };
    // The time left is measured on the server's clock, the `now` of its answer plus the seconds
    // counted since, so the device's own clock plays no part. With an answer at 12:00:00, an end
    // at 15:00:00 and 60 seconds counted, the label reads "00:02:59:00".
    tTimerString = AddTimeAndReturnString(tEndDate - (tCurrentDate + passed(timeToAdd)));
    SetTexts(timerTexts, tTimerString);
    // The next tournament has its own start, `now` and counter, since these come separately in the
    // answer and may be missing.
    tTimerString2 = AddTimeAndReturnString(tNextDate - (tCurrentDate2 + passed(timeToAdd2)));
    if (timerText2) timerText2->text = tTimerString2;
}

// The button is hidden first and comes back with a good answer, so after a failed request it stays
// hidden.
void TournamentManager::CheckTournamentsAndShowButton() {
    SetShown(tournamentButtonMain, false);
    TS::Instance().GetTournaments();
}

void TournamentManager::OnGetTournamentsComplete(const std::string& response) {
    Log::Info("OnGetTournamentsComplete RESPONCE (GUIManager) = {}", std::string_view(response).substr(0, 4000));
    const std::optional<TournamentList> list = ReadTournamentList(response);
    // An unreadable answer changes nothing, so the tournament and texts from before stay in place.
    if (!list) return Log::Warning("The list of tournaments is unreadable");
    if (list->crossPromotion) {
        if (const Ref<GUIManager> menu = GUIManager::Instance()) {
            // Remembered as well as shown, because CloseTournamentLeaderBoard decides by `showCR`
            // whether the button returns.
            menu->showCR = true;
            SetShown(menu->cRButton, true);
        }
    }
    if (!list->first) {
        SetShown(playButton, false);
        // No tournament is listed, but the player joined one earlier, so that one is shown as
        // finished with its results.
        if (!kTournamentId.Get().empty()) {
            // Set before FillTexts, which looks up the saved texts by `tID`.
            tID = kTournamentId.Get();
            tActive = false;
            SetShown(tournamentButtonMain, true);
            FillTexts("Congratulations Winners");
            // A finished tournament has no time left to show, so the timers go together with their
            // parent objects.
            for (const Ref<Label>& timer : timerTexts) {
                if (timer) SetShown(timer->Object().Parent(), false);
            }
            // Must be set before the request: OnGetScoresDummyComplete goes by it, checking kills
            // first and then time played.
            flagDummy = "ttlKills";
            TS::Instance().GetScoresDummy(kTournamentUserId.Get(), kTournamentId.Get(),
                                          GetNumberOfPeopleToShowInLeaderboard(), "ttlKills");
            if (list->announced) SetShown(nextTornamentPanel, true);
        }
    } else {
        const TournamentInfo& info = *list->first;
        tID = info.id, tName = info.name, tDetail = info.detail, tRules = info.rules;
        tCriteria = info.criteria;
        // Comes after `tID` is set, since the numbers are saved under that id.
        SaveCriteria(tCriteria);
        tReward = info.reward;
        tActive = info.running;
        tCurrentDate = list->now;
        tEndDate = info.ends;
        // The counter belongs to `tCurrentDate`. Kept from an earlier answer, its seconds would be
        // taken off the time left a second time.
        timeToAdd = 0;
        if (tActive) {
            SetAllShown({tournamentButtonMain, playButton}, true);
            for (const Ref<Label>& timer : timerTexts) {
                if (timer) SetShown(timer->Object().Parent(), true);
            }
            // The map's tournament images are for a running tournament that this player has
            // joined.
            if (kTournamentId.Get() == tID) {
                if (const Ref<LevelManager> map = LevelManager::Instance()) map->EnableEndlessTornamentImages();
            }
        }
        // Saved before FillTexts, which takes its texts from the preferences. They also serve
        // later, when the list no longer holds this tournament.
        Pref<std::string>(rulesTextString + tID).Set(tRules);
        Pref<std::string>(rewardTextString + tID).Set(tReward);
        Pref<std::string>(titleTextString + tID).Set(tName);
        SavePreferences();
        FillTexts("Tournament Rankings");
        // Anything but a full web address, an empty path included, starts no download and leaves
        // the images as they are.
        if (info.thumbPath.starts_with("http://") || info.thumbPath.starts_with("https://")) {
            Start("StartDownload", StartDownload(info.thumbPath));
        }
    }
    if (list->announced) {
        if (list->nextStart) {
            tNextDate = *list->nextStart;
            // The countdown needs both dates. Without the server's `now` the counter is neither
            // reset nor started.
            if (list->nextNow) {
                tCurrentDate2 = *list->nextNow;
                timeToAdd2 = 0;
                nActive = true;
            }
        }
        if (timerText2) SetShown(timerText2->Object().Parent(), true);
    }
}

void TournamentManager::OnGetTournamentsFailed(const std::string& /*error*/) {}

void TournamentManager::FillTexts(const std::string& heading) {
    SetTexts(infoTexts, Stored(rulesTextString, tID));
    const std::string reward = Stored(rewardTextString, tID);
    SetTexts(rewardTexts, reward);
    SetTexts(titleTexts, Stored(titleTextString, tID));
    if (headingText) headingText->SetTerm(heading);
    const Reward read = ReadReward(reward);
    // Prizes by rank are kept as a list, and OnGetScoresComplete picks the amount once the rank is
    // known. A single amount applies to whichever rewarded rank the player has: "250" sets
    // `rewardValue` to 250 at once.
    rewardValueList = read.byRank;
    if (rewardValueList.empty()) rewardValue = read.single;
}

// A picture that fails to come, or is none, leaves the one shown before.
Routine TournamentManager::StartDownload(std::string url) {
    // The routine holds its own copy of `url`, because the path it was given belongs to a list
    // that ends with OnGetTournamentsComplete.
    const WebRequest request = Http::Get(url);
    // The routine is suspended here until the request is done, and the game goes on meanwhile.
    co_await request;
    const Picture picture = request.ReadPicture();
    if (!picture) {
        Log::Warning("The tournament's picture did not come: {}", request.Error());
        co_return;
    }
    for (const Ref<Image>& image : allImages) {
        if (image) image->picture = picture;
    }
}

// Shows one of the five panels and hides the other four. A panel that is not among them would
// leave all five hidden.
void TournamentManager::ShowOnly(const Ref<SceneObject>& panel) {
    for (const Ref<SceneObject>& each : {loadingPanel, tournamentPanel, errorPanel, loginPanel, infoPanel}) {
        SetShown(each, each == panel);
    }
}

void TournamentManager::OpenTournamentPopup() {
    SetShown(tournamentPopup, true);
    ShowOnly(loadingPanel);
    ConnectionSuccessful();
    // A player who has joined goes straight to the leaderboard, which closes this popup again.
    // That works because ShowOnly has just hidden the info and login panels; with one of them up,
    // CloseTournamentPopup would go back a step instead of closing.
    if (!tID.empty() && kTournamentId.Get() == tID) OpenTournamentLeaderBoard();
}

// Goes back one step at a time: from the info or login panel to the tournament panel, and from
// there out of the popup.
void TournamentManager::CloseTournamentPopup() {
    if (Shown(infoPanel)) return ShowEither(true, tournamentPanel, infoPanel);
    if (Shown(loginPanel)) return ShowEither(true, tournamentPanel, loginPanel);
    SetAllShown({tournamentPopup, loadingPanel, tournamentPanel, errorPanel, loginPanel, infoPanel}, false);
}

void TournamentManager::Participate() {
    // An id of two or more characters counts as logged in; otherwise the login panel comes up.
    if (kTournamentUserId.Get().size() > 1) {
        if (kUserNameGooglePlay.Get().empty()) {
            // Filled in just when empty, with id and name joined by a star: "57" and "Player" give
            // "57*Player".
            kUserNameGooglePlay.Set(kTournamentUserId.Get() + "*" + kTournamentUserName.Get());
            SavePreferences();
        }
        // Joined only once the service has taken the registration; a failure leaves the player free to try again.
        EnableLoading();
        TS::Instance().ResgisterUser(kTournamentUserEmail.Get(), kTournamentUserId.Get(), kTournamentUserName.Get(),
                                     tID);
        return;
    }
    ShowEither(true, loginPanel, tournamentPanel);
    SetAllShown(androidLoginButts, true);
    SetAllShown(iphoneLoginButts, false);
}

void TournamentManager::EnableLoading() { ShowOnly(loadingPanel); }

// Replaces the loading panel alone, so that panel must be the one showing. Participate and
// OnRegisterUserComplete see to this before they send a request.
void TournamentManager::ConnectionError() { ShowEither(true, errorPanel, loadingPanel); }

void TournamentManager::ConnectionSuccessful() { ShowEither(true, tournamentPanel, loadingPanel); }

void TournamentManager::OpenInfoPanel() { ShowOnly(infoPanel); }

void TournamentManager::BackFromInfoPanel() { ShowOnly(tournamentPanel); }

void TournamentManager::OpenInfoPopup() { SetShown(infoPopup, true); }

void TournamentManager::CloseInfoPopup() { SetShown(infoPopup, false); }

void TournamentManager::OnRegisterUserComplete(const std::string& /*response*/) {
    // From here on the player counts as joined, and the numbers to show and to reward are looked
    // up under this id.
    kTournamentId.Set(tID);
    SavePreferences();
    // Set before the push, because its answer decides by this flag whether to open the
    // leaderboard.
    firstTime = true;
    ShowEither(true, loadingPanel, tournamentPanel);
    // Zero scores are sent at once for the new player, and the leaderboard opens when they have
    // been taken.
    TS::Instance().PushScores(kTournamentUserEmail.Get(), kTournamentUserId.Get(), kTournamentUserName.Get(), tID, "0",
                              "0", "0", "0", "0", "0", "0");
}

void TournamentManager::OnRegisterUserFailed(const std::string& /*error*/) { ConnectionError(); }

void TournamentManager::OnPushScoresComplete(const std::string& /*responce*/) {
    // The flag is read and cleared together, so later pushes of scores do not open the leaderboard
    // over whatever the player is doing.
    if (std::exchange(firstTime, false)) OpenTournamentLeaderBoard();
}

void TournamentManager::OnPushScoresFailed(const std::string& /*error*/) {
    // Just the push that belongs to joining has a loading panel to replace; the failure of another
    // one passes silently.
    if (firstTime) ConnectionError();
}

// Answers true when the press was used here and false when neither tournament screen is open, so
// the caller can tell the two apart. Going back from the info panel to the tournament panel also
// counts as used.
bool TournamentManager::AndroidBack() {
    if (Shown(tournamentPopup) && !Shown(tournamentLeaderBoard)) {
        CloseTournamentPopup();
        return true;
    }
    if (!Shown(tournamentLeaderBoard)) return false;
    if (Shown(infoPopup)) CloseInfoPopup();
    if (Shown(rewardPopup)) {
        CloseRewardPopup();
    } else {
        CloseTournamentLeaderBoard();
    }
    return true;
}

void TournamentManager::DummyAssignLoginValues() {
    if (dummyIDText) dummyIDText->text = "id: " + kTournamentUserId.Get();
    if (dummyNameText) dummyNameText->text = "name: " + kTournamentUserName.Get();
    if (dummyEmailText) dummyEmailText->text = "email: " + kTournamentUserEmail.Get();
}

void TournamentManager::SaveCriteria(const std::string& text) {
    const std::optional<Criteria> criteria = ReadCriteria(text);
    // Unreadable criteria leave the numbers saved earlier for this tournament untouched.
    if (!criteria) return;
    // For "10,3,25" this saves 25 rows to show and 3 ranks to reward; for "10,3" it saves 10 and
    // 3.
    Pref<int>(numberOfPeopleToShowInLeaderboard + tID).Set(criteria->toShow);
    Pref<int>(numberOfPeopleToReward + tID).Set(criteria->toReward);
    SavePreferences();
}

// Looked up by the joined tournament, not by `tID`; a player who has joined none gets 0.
int TournamentManager::GetNumberOfPeopleToShowInLeaderboard() {
    const std::string id = kTournamentId.Get();
    return id.empty() ? 0 : Pref<int>(numberOfPeopleToShowInLeaderboard + id).Get();
}

// With no tournament joined this is 0, so no rank from 1 upwards is rewarded and Claim refuses.
int TournamentManager::GetNumberOfPeopleToReward() {
    const std::string id = kTournamentId.Get();
    return id.empty() ? 0 : Pref<int>(numberOfPeopleToReward + id).Get();
}

}  // namespace korvane
