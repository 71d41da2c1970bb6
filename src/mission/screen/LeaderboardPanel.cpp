/*
 * Picking a mode or a statistic ends in FetchScores, which empties the panel, shows the loading
 * text and sends a numbered question through screenPorts. The answer comes back to Fill if no
 * newer question has been asked since. Row objects are kept between answers and reused.
 */
#include "mission/screen/LeaderboardPanel.h"

#include "platform/scene/Registration.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Toggle.h"
#include "state/Translate.h"

namespace korvane {

KORVANE_COMPONENT(LeaderboardPanel, FIELDS(title, modeTabs, list, rowTemplate, playerRow, status, retryButton),
                  OPERATIONS(SelectMode, SwitchList, FetchScores));

namespace {

struct Statistic {
    const char* flag;
    const char* title;
};

// SwitchList takes a tab's number as an index here, so the order must match the tabs. The flag
// goes to the leaderboard, the title to the label.
constexpr Statistic kStatistics[] = {{"points", "High Score"},        {"totalTimePlayed", "Time Played"},
                                     {"accuracy", "Accuracy"},        {"longestShotDistance", "Longest Shot"},
                                     {"totalHeadKills", "Headshots"}, {"totalKills", "Total Kills"}};

}  // namespace

void LeaderboardPanel::ShowMode(GameMode shown) {
    mode = shown;
    // The mode is stored first, so a tab that reports this change to SelectMode finds it current
    // and asks nothing twice.
    for (int i = 0; i < modeTabs.Count(); ++i) modeTabs[i]->isOn = i == static_cast<int>(shown);
    FetchScores();
}

void LeaderboardPanel::SelectMode(int shown, bool on) {
    if (on && shown != static_cast<int>(mode)) ShowMode(static_cast<GameMode>(shown));
}

void LeaderboardPanel::SwitchList(int tabValue, bool on) {
    // The tab being switched off reports too and is ignored; the range test guards the array
    // index.
    if (!on || tabValue < 0 || tabValue >= static_cast<int>(std::size(kStatistics)) || tabValue == statistic) return;
    statistic = tabValue;
    FetchScores();
}

void LeaderboardPanel::FetchScores() {
    title->text = Translate(kStatistics[statistic].title);
    for (const Ref<SceneObject>& row : rows) row->SetActive(false);
    playerRow->SetActive(false);
    retryButton->SetActive(false);
    status->text = Translate("Loading");
    status->Object().SetActive(true);

    // The number is taken and the loading text set before the call, because a port may answer
    // inside it, as the default one does.
    const int question = ++asked;
    screenPorts->fetchLeaderboard(mode, kStatistics[statistic].flag,
                                  [self = Ref<LeaderboardPanel>(this), question](const LeaderboardPage& page) {
                                      // If question 1 is still open when a tab asks question 2,
                                      // answer 1 finds asked at 2 and is dropped.
                                      if (self && self->asked == question) self->Fill(page);
                                  });
}

void LeaderboardPanel::Fill(const LeaderboardPage& page) {
    while (rows.Count() < static_cast<int>(page.rows.size())) rows.push_back(Spawn(rowTemplate, list));
    // Rows left over from a longer page are hidden: after ten rows, a page of four hides indices 4
    // to 9.
    for (int i = 0; i < rows.Count(); ++i) {
        const bool shown = i < static_cast<int>(page.rows.size());
        rows[i]->SetActive(shown);
        if (shown) Write(*rows[i], page.rows[i]);
    }
    if (page.player) Write(*playerRow, *page.player);
    playerRow->SetActive(page.player.has_value());

    const bool empty = page.rows.empty();
    status->Object().SetActive(empty);
    // Offline is tested before failed, so a page with both flags gets the offline text.
    if (page.offline)
        status->text = Translate("No leaderboard server is set up");
    else if (page.failed)
        status->text = Translate("Could not reach the leaderboard");
    else if (empty)
        status->text = Translate("No scores yet");
    retryButton->SetActive(page.failed);
}

void LeaderboardPanel::Write(SceneObject& row, const LeaderboardRow& line) {
    row.FindChild("Rank")->Get<Label>()->text = line.rank;
    row.FindChild("Name")->Get<Label>()->text = line.name;
    row.FindChild("Score")->Get<Label>()->text = line.score;
}

}  // namespace korvane
