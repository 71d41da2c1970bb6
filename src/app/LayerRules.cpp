#include "app/LayerRules.h"

#include "platform/physics/Physics.h"
#include "state/Layers.h"

namespace korvane {
namespace {

using namespace Layers;

static_assert(kTriggers == Physics::kTriggerLayer);

const struct {
    LayerMask layers;
    LayerMask passThrough;
} kRules[] = {
    // Only drawn or asked for.
    {{kInterface, kWeapons, kOverlays, kMinimap, kSightBlockers}, LayerMask::All()},
    // Limbs and heads are inside a capsule that does their colliding.
    {{kLooseProps}, {kPlayer, kPlayerLean, kEnemies, kHeadsAndHostages}},
    {{kHeadsAndHostages}, {kEnemies, kVehicles}},
    {{kWalkers}, {kEnemies, kHeadsAndHostages, kLiveGrenades}},
    {{kEnemies}, {kPlayer, kPlayerLean, kLiveGrenades}},
    {{kRockets}, {kEnemies, kWalkers, kHeadsAndHostages, kLooseProps, kTriggers}},
    // A grenade starts in its thrower's hand, and the first contact arms it.
    {{kLiveGrenades}, {kPlayer, kPlayerLean, kLooseProps, kHeadsAndHostages}},
};

}  // namespace

void SetDefaultLayerRules() {
    for (const auto& rule : kRules) {
        for (int first = 0; first < kLayerCount; ++first) {
            for (int second = 0; second < kLayerCount; ++second) {
                if (rule.layers.Has(first) && rule.passThrough.Has(second)) Physics::IgnoreLayers(first, second);
            }
        }
    }
}

}  // namespace korvane
