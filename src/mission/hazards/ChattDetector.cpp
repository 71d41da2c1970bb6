#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Registration.h"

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
        if (!doDetect) return;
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

KORVANE_COMPONENT(ChattDetector, FIELDS(rainObj, detectMask, detectDelay, doDetect), OPERATIONS(Detect));

}  // namespace korvane
