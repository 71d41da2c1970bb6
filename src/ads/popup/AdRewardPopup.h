#pragma once

#include <string>

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"
#include "state/Identifiers.h"

namespace korvane {

class Label;

/// Announces a granted reward: in the menu a small panel with the reward's picture, in a mission the objective
/// banner. It also plays the medal-claim animation of the achievements screen.
class AdRewardPopup : public Component {
public:
    /// Null in scenes without one.
    static Ref<AdRewardPopup> Instance() { return instance; }

    List<Ref<SceneObject>> rewardImages;  ///< by reward kind
    Ref<SceneObject> popUp;
    Ref<Label> rewardText;
    Sound rewardSound;
    Ref<SceneObject> claimAnimatorObject;
    int _medals = 0;  ///< of the claim whose animation is playing

    /// With `disable`, the panel hides itself 2 s later.
    void ShowPopup(AdRewardType reward, int quantity, bool disable);
    /// "Cash +50", "Health +25%"
    static std::string TypeAndAmount(AdRewardType type, int Amount);
    void HidePopup();
    /// Pays `quantity` medals at once, saved, and plays the claim animation. `reward` is not used.
    void ShowAchievementReward(AdRewardType reward, int quantity);
    void PlayClaimAnimation();
    void ClaimObjectOff();
    void ShowPopupTestButton() { ShowPopup(AdRewardType::armor_buy, 1, true); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    static void KeepPlayingIfInPlay();

    static inline Ref<AdRewardPopup> instance;
};

}  // namespace korvane
