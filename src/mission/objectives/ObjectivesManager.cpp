/*
 * Holds the mission's objectives and feeds them to the checklists, the toasts and the briefing.
 * The texts are translated once at creation; after that, completing one marks it, posts it and
 * redraws the checklists. Banners wait in routines that run on game time, so those begun during
 * the briefing move on only once it is closed.
 */
#include "mission/objectives/ObjectivesManager.h"

#include "mission/objectives/ObjectiveTexts.h"
#include "mission/objectives/PowerUpNotifier.h"
#include "mission/script/Script.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Label.h"
#include "state/Prefs.h"
#include "state/Translate.h"
#include "state/tables/MissionDetails.h"

namespace korvane {

KORVANE_RECORD(ObjectivesManager::Objectives, FIELDS(objective, isComplete));
KORVANE_RECORD(ObjectivesManager::Line, FIELDS(row, inMapObjective, inMapComplete));
KORVANE_COMPONENT(ObjectivesManager,
                  FIELDS(missionObjectives, checklists, missionTitleTexts, missionDescriptionText, notifier,
                         notificiationAlert, gunners, suicdeBombers, snipers, bazookas, gunnersDied, suicideDied,
                         snipersDied, bazookasDied),
                  OPERATIONS(ShowNotificiationAlert, ObjectiveCompleted, UpdateStatus));
KORVANE_COMPONENT(ObjectiveCollector, FIELDS(objectiveTexts), OPERATIONS(switchOff));

namespace {

/// Game time stands still until the briefing is closed, so the delays count from there.
const struct {
    // Compared with the current mission's number. A mission may stand in several rows: 15 gets
    // objective 0 after 2 seconds and objective 1 after 8.
    std::vector<int> missions;
    int objective;
    float delay;
} kStartBanners[] = {
    {{7, 16, 17, 21, 25, 27}, 0, 1},
    {{1, 4, 15, 18, 20, 24, 29, 30, 31, 33, 40, 42}, 0, 2},
    {{15}, 1, 8},
    {{36}, 1, 5},
};

}  // namespace

void ObjectivesManager::OnCreate() {
    instance = this;
    // Filled at creation because ObjectiveCollector and the checklists read the list when they
    // start.
    for (const std::string_view text : ObjectivesOf(Script::Mission())) missionObjectives.push_back({Translate(text)});
}

void ObjectivesManager::OnStart() {
    ShowTitle();
    UpdateStatus();
    AnnounceAtStart();
}

void ObjectivesManager::ShowTitle() const {
    const auto& catalogue = MissionDetails::GetInstance().missionsList;
    // Levels count from 1 and the catalogue from 0, so level 1 reads entry 0. A level outside the
    // catalogue leaves the labels as they were.
    const int index = kCurrentLevel.Get() - 1;
    if (!catalogue.HasIndex(index)) return;
    for (const Ref<Label>& title : missionTitleTexts) title->text = Translate(catalogue[index].title);
    missionDescriptionText->text = Translate(catalogue[index].description);
}

void ObjectivesManager::AnnounceAtStart() {
    for (const auto& banner : kStartBanners) {
        // The loop does not stop at a match, since a later row may hold a second banner for the
        // same mission.
        if (std::ranges::count(banner.missions, Script::Mission())) AnnounceObjective(banner.objective, banner.delay);
    }
}

void ObjectivesManager::UpdateStatus() {
    for (const List<Line>& checklist : checklists) {
        for (int i = 0; i < checklist.Count(); ++i) {
            // With three lines and two objectives, the first two lines are filled and the third is
            // hidden.
            checklist[i].row->SetActive(missionObjectives.HasIndex(i));
            if (!missionObjectives.HasIndex(i)) continue;
            checklist[i].inMapObjective->text = missionObjectives[i].objective;
            checklist[i].inMapComplete->SetActive(missionObjectives[i].isComplete);
        }
    }
}

// Logs a bad index as well as refusing it, so a script's mistake shows in the log and the caller
// just returns.
bool ObjectivesManager::Has(int index) const {
    if (!missionObjectives.HasIndex(index)) Log::Error("INDEX OUT OF RANGE FOR OBJECTIVE = {}", index);
    return missionObjectives.HasIndex(index);
}

void ObjectivesManager::ObjectiveCompleted(int index) {
    if (!Has(index)) return;
    missionObjectives[index].isComplete = true;
    // The text was translated at creation, so it goes to Post; Picked would translate it a second
    // time.
    notifier->Post(missionObjectives[index].objective);
    UpdateStatus();
}

void ObjectivesManager::ShowNotificiationAlert(const std::string& text, float time) {
    Start(ShowBanner(Translate(text), time));
}

void ObjectivesManager::ShowTranslatedAlert(const std::string& text, float time) { Start(ShowBanner(text, time)); }

void ObjectivesManager::AnnounceObjective(int index, float time) {
    if (Has(index)) Start(ShowBanner(missionObjectives[index].objective, time));
}

// The text is taken by value because the routine outlives the call that started it, and a
// reference could dangle during the wait.
Routine ObjectivesManager::ShowBanner(std::string text, float time) {
    co_await Seconds(time);
    notificiationAlert->Post(text);
}

void ObjectiveCollector::ShowObjective() {
    const auto& objectives = ObjectivesManager::Instance()->missionObjectives;
    for (int i = 0; i < objectiveTexts.Count(); ++i) {
        objectiveTexts[i]->Object().SetActive(objectives.HasIndex(i));
        if (objectives.HasIndex(i)) objectiveTexts[i]->text = "* " + objectives[i].objective;
    }
}

void ObjectiveCollector::switchOff() {
    // Restarting time also sets the waiting start banners going.
    Time::SetScale(1);
    Object().SetActive(false);
    Script::LetPlayerWalk(true);
}

}  // namespace korvane
