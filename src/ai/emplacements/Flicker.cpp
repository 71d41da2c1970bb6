#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"

namespace korvane {

/// Makes a muzzle flash that stays switched on look like rapid fire.
class Flicker : public Component {
public:
    float rate = 12;  ///< flashes a second

private:
    void OnCreate() override { fullSize = Object().LocalScale(); }
    void OnFrame() override {
        const bool lit = Repeat(Time::Now() * rate, 1) < 0.5f;
        Object().SetLocalScale(lit ? fullSize * Random::Decoration().Range(0.7f, 1.2f) : kZero);
    }

    Vec3 fullSize{};
};

KORVANE_COMPONENT(Flicker, FIELDS(rate));

}  // namespace korvane
