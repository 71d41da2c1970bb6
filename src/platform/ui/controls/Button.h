#pragma once

#include "platform/core/Signal.h"
#include "platform/ui/controls/Control.h"

namespace korvane {

class Button : public Control {
public:
    /// When a finger lifts from it.
    Action onClick;
    /// When a finger comes down, and when that finger goes for whatever reason.
    Action onPress;
    Action onRelease;
    /// When a desk's pointer comes over it and leaves it.
    Action onEnter;
    Action onLeave;
    /// Whether it sinks under the finger; off for an invisible or screen-wide one.
    bool sinks = true;

    Signal<> clicked;

    const Action* Binding() const override;
    void Join(WidgetParts& parts) override;

private:
    void OnPress(Vec2 point) override;
    void OnRelease(bool completed) override;
    void OnHover(bool over) override;
};

}  // namespace korvane
