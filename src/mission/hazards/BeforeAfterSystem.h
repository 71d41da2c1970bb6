#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class BeforeAfterSystem;

/// One of three triggers in a row across a passage.
class BeforeAfterPoint : public Component {
public:
    enum class PointType { before, center, after };

    Ref<BeforeAfterSystem> baSystem;
    PointType pointType = PointType::center;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Knows on which side of a passage the player is, once he has reached an outer point by way of the centre.
class BeforeAfterSystem : public Component {
public:
    bool isBeforePoint = false;
    bool isAfterPoint = false;
    bool centerTrigger = false;

    void PointTrigger(BeforeAfterPoint::PointType pointType);
    bool IsPlayerBefore() const { return isBeforePoint && !isAfterPoint; }
};

}  // namespace korvane
