#pragma once

#include <array>
#include <optional>

#include "mission/screen/Bookkeeping.h"
#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

namespace korvane {

class Group;
class Image;
class Label;

/// The success, failure and endless results. It runs on real time, since after a death the world is in slow motion.
class ResultScreen : public Component {
public:
    Ref<SceneObject> successFailedPanelObj;  ///< the frame around all three
    List<Ref<SceneObject>> onSuccess;
    List<Ref<SceneObject>> onFailure;
    List<Ref<SceneObject>> onEndless;
    Ref<Label> hint;
    List<Ref<SceneObject>> stars;
    /// Head-shot kills, accuracy, longest shot and bonus points.
    std::array<Ref<Label>, 4> statsText;
    std::array<Ref<Image>, 4> statsBar;
    Ref<SceneObject> rewards;
    Ref<Label> cashText;
    Ref<Label> questsText;
    Ref<Label> killsText;
    Ref<Label> timeText;
    Ref<Group> endScreenButtons;
    Ref<SceneObject> leaderboardButton;  ///< for a player with a name on the board
    int maxBonusPoints = 200;
    Sound missionPass;
    Sound missionFail;
    Sound countSound;
    Sound starSound;

    /// Every frame of a result. The first call books the mission; a later failure only changes what is shown.
    void Show(bool won);
    void GameOverStats(int headShotsCount, int accuracyCount, int longestShot);
    void EnableEndScreenButtons();

private:
    void OnStart() override;

    void Dress(bool won) const;
    void Conclude(bool won);
    Routine UpdateStats(std::array<int, 4> figures, std::array<float, 4> shares);
    Routine ShowSuccessRewardImages(MissionAccount account);
    Routine ShowInterstitial();
    Routine CashCountUp(int cash);
    Routine CountUp(Ref<Label> label, int total, int step);

    std::optional<bool> shownAsWon;
};

}  // namespace korvane
