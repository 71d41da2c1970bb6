#pragma once

#include "platform/core/Global.h"
#include "platform/scene/Component.h"
#include "state/Identifiers.h"

namespace korvane {

class Animator;
class Button;
class Label;

/// A button that offers one rewarded video for one reward kind and amount: "+25%", "+15s", "+2".
class AdButton : public Component {
public:
    /// A time video has been granted since an ad button last started.
    static inline Global<bool> timerAdWatched;

    AdRewardType rewardType = AdRewardType::armor_equip;
    int quantity = 1;  ///< replaced at start for the cash and medal kinds
    Ref<Label> quantityText;
    bool isHUDButton = false;    ///< the rotator decides when it shows
    bool isStoreButton = false;  ///< never enables itself, and stays usable after use
    bool enabled = true;
    bool adAvailed = false;  ///< an extra-cash button, once disabled, stays so
    Ref<Animator> animator;

    void WatchAd();
    void DisableButton();
    void EnableButton();

    /// "+25%" for health and extra cash, "+15s" for time, "+2" for the rest.
    static std::string LabelFor(AdRewardType kind, int quantity);

private:
    void OnStart() override;
    void OnEnable() override;

    void Dim(float opacity);
    bool IsOffered() const;
    bool IsOutOfPlace() const;
};

}  // namespace korvane
