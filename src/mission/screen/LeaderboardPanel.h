#pragma once

#include "mission/screen/ScreenPorts.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace korvane {

class Label;
class Toggle;

/// The global leaderboard as the mission screen shows it: two modes, six statistics, the best players and the
/// player's own place.
class LeaderboardPanel : public Component {
public:
    Ref<Label> title;
    List<Ref<Toggle>> modeTabs;  ///< Heroic, Legendary
    Ref<SceneObject> list;       ///< where the rows go
    Template rowTemplate;        ///< with the labels "Rank", "Name" and "Score"
    Ref<SceneObject> playerRow;  ///< the same labels
    Ref<Label> status;           ///< while it asks, or when there is nothing to show
    Ref<SceneObject> retryButton;

    /// Opens on the given mode and the statistic last looked at.
    void ShowMode(GameMode mode);
    /// Bound to the mode tabs: 0 Heroic, 1 Legendary.
    void SelectMode(int mode, bool on);
    /// Bound to the statistic tabs, 0 to 5.
    void SwitchList(int tabValue, bool on);
    void FetchScores();

private:
    void Fill(const LeaderboardPage& page);
    static void Write(SceneObject& row, const LeaderboardRow& line);

    GameMode mode = GameMode::Heroic;
    int statistic = 0;
    int asked = 0;  ///< an answer to an older question is dropped
    List<Ref<SceneObject>> rows;
};

}  // namespace korvane
