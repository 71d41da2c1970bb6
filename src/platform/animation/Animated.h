#pragma once

#include <span>
#include <vector>

#include "platform/animation/Mixer.h"
#include "platform/scene/Component.h"

namespace korvane {

/// What `Animator` and `ClipPlayer` share: a turn in each frame, after `OnFrame` and before `OnLateFrame`.
class Animated : public Component {
public:
    /// Keeps playing while game time stands still.
    bool realTime = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Poses the objects, unless the layers stood still last time too and nothing has changed since.
    void Pose(std::span<const Blend> layers);
    /// Makes the next `Pose` write.
    void Wake() { still = false; }
    /// Calls the operation of each due event, on the object or the nearest one above it that has the component.
    void FireEvents();

    std::vector<const ClipEvent*> dueEvents;

private:
    friend class AnimationWorld;

    virtual void Animate(float seconds) = 0;
    /// The object was deactivated.
    virtual void Reset() = 0;

    Mixer mixer;
    bool still = false;
    bool listed = false;
};

}  // namespace korvane
