#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace korvane {

class Achievement;
class AchievementsUI;
class Image;
class Label;

/// One tier's row of the achievements screen.
class IndividualAchievement : public Component {
public:
    Ref<Label> rewardValue, description, progressText;
    Ref<SceneObject> tickMark, completedButton, claimButton, bgProgress;
    Ref<Image> progress;
    Achievement* achievement = nullptr;  ///< owned by the achievements model
    Ref<AchievementsUI> parent;

    /// A row from `row`, under `parent`'s content.
    static IndividualAchievement& MakeAchievement(Achievement& _achievement, AchievementsUI& _parent);
    void SetUp();
    void ClaimReward();
};

/// The menu's list of every achievement tier, where completed ones are claimed for medals.
class AchievementsUI : public Component {
public:
    Ref<SceneObject> scrollContent;
    Ref<Label> medals, cash;
    Template row{"menu/SingleAchievement"};

    List<Achievement*> allList;
    List<Achievement*> claimedList;  ///< as they were when the list was built
    List<Ref<IndividualAchievement>> allUIAchievements;

    /// Open tiers by progress, most advanced first, then those claimed when it was built.
    void Sort();
    void Display();
    void MakeItem(Achievement& achievement);
    void Back();
    /// After a row's claim has been marked: pays the medals, saved together with the mark.
    void Claim(int _medals);
    void UpdateMedals();

private:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace korvane
