#pragma once

#include "platform/scene/Component.h"
#include "state/Identifiers.h"

namespace korvane {

/// Keeps one of a mission's heads-up ad buttons in sight, and picks it by what the player lacks: ammunition, time or
/// health. The player's, the weapons' and the timers' code report those shortages.
class AdButtonScheduling : public Component {
public:
    /// Null in scenes without one.
    static Ref<AdButtonScheduling> Instance() { return instance; }

    List<Ref<SceneObject>> adButtons;  ///< each with an `AdButton`
    int activeIndex = 0;
    bool ammoLow = false;
    bool healthLow = false;
    bool timeLow = false;
    float timeFactor = 15;  ///< seconds between two looks
    float timer = 0;

    void TriggerLowHealth();
    void TriggerLowAmmo();
    void TriggerLowTime();
    void UnTriggerLowHealth() { Clear(healthLow); }
    void UnTriggerLowAmmo() { Clear(ammoLow); }
    void UnTriggerLowTime() { Clear(timeLow); }

    void CalculateIndexForAdButtonChange();
    void ChangeAdButton(AdRewardType kind);

    /// What the shortages ask for; `draw` is from 0 to 99.
    static AdRewardType KindFor(bool ammoLow, bool timeLow, bool healthLow, int draw);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    void Clear(bool& flag);

    static inline Ref<AdButtonScheduling> instance;
};

}  // namespace korvane
