#pragma once

#include "platform/audio/Sound.h"
#include "platform/input/Key.h"
#include "platform/scene/Action.h"
#include "platform/ui/Widget.h"

namespace korvane {

/// What a finger can hold. One finger holds it at a time, from where it came down until it lifts or is cancelled, or
/// the control is hidden or disarmed; `Release` follows every `Press`. Points are pixels of the screen.
class Control : public Widget {
public:
    bool interactable = true;
    /// Greys out while not interactable.
    bool dims = true;
    /// Played when it is used.
    Sound sound;
    /// A key that holds it as a finger would. Mouse buttons count only while the pointer is locked.
    Key key = Key::None;

    /// Shown, interactable and in no disarmed group.
    bool IsUsable() const;
    bool IsHeld() const { return held; }

    void Press(Vec2 point);
    virtual void Drag(Vec2 /*point*/) {}
    /// `completed`: the finger was lifted from it, rather than cancelled or slid off.
    void Release(bool completed);
    void Hover(bool over);

    /// 1 while it is held, easing to 0 after.
    float PressDepth() const;
    bool IsHovered() const { return hovered; }

    enum class Manner {
        Tapped,   ///< sinks under the finger, and gives the finger up to a scroll view that it drags
        Dragged,  ///< keeps its finger
        Surface   ///< keeps its finger, and yields near misses to the small controls on it
    };
    virtual Manner Handling() const { return Manner::Tapped; }
    /// What it chiefly does, for those who list controls.
    virtual const Action* Binding() const { return nullptr; }

    void Join(WidgetParts& parts) override;

private:
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnRelease(bool /*completed*/) {}
    virtual void OnHover(bool /*over*/) {}

    bool held = false;
    bool hovered = false;
    float releasedAt = -1;
};

}  // namespace korvane
