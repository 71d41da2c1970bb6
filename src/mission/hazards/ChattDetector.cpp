/*
 * Hides the rain under a roof and lets a control switch it off. A routine looks upward every
 * detectDelay seconds, while rainToggle governs both its effects and the detector through
 * doDetect.
 */
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"

namespace korvane {

/// Stops the rain while there is a roof overhead.
class ChattDetector : public Component {
public:
    Ref<SceneObject> rainObj;
    LayerMask detectMask;
    float detectDelay = 0.5f;
    bool doDetect = true;

    void Detect() {
        constexpr float kHighestRoof = 50;
        // Checked again because the flag may have been cleared during the wait, and going on could
        // bring back rain that was switched off.
        if (!doDetect) return;
        // Only layers in detectMask count as a roof, up to 50 units overhead.
        const bool sheltered = Physics::Raycast(Position(), kUp, kHighestRoof, detectMask).has_value();
        if (sheltered) Log::Info("Chatt");
        rainObj->SetActive(!sheltered);
    }

private:
    void OnStart() override { Start(DetectRoutine(detectDelay)); }

    Routine DetectRoutine(float delay) {
        while (doDetect) {
            co_await Seconds(delay);
            Detect();
        }
    }
};

/// Switches the rain on and off altogether.
class rainToggle : public Component {
public:
    bool show = true;
    List<Ref<SceneObject>> rainFX;

    void Toggle() {
        show = !show;
        if (const auto detector = FindComponent<ChattDetector>()) detector->doDetect = show;
        for (const Ref<SceneObject>& effect : rainFX) effect->SetActive(show);
    }
};

KORVANE_COMPONENT(ChattDetector, FIELDS(rainObj, detectMask, detectDelay, doDetect), OPERATIONS(Detect));
KORVANE_COMPONENT(rainToggle, FIELDS(show, rainFX), OPERATIONS(Toggle));

}  // namespace korvane
