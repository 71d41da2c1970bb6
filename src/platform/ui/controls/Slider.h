#pragma once

#include "platform/core/Signal.h"
#include "platform/ui/controls/Control.h"

namespace korvane {

class Frame;
class Image;

/// A value between two ends. With `interactable` and `dims` off it is a bar that code fills.
class Slider : public Control {
public:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Grows upward instead of to the right.
    bool vertical = false;
    /// Filled as far as the value has come.
    Ref<Image> fill;
    /// Anchored at the value; its parent is the track that the finger moves along.
    Ref<Frame> handle;
    /// Runs when `SetValue` or the player changes the value.
    Action onChanged;

    Signal<float> changed;

    /// Keeps to the range.
    void SetValue(float wanted);

    void Drag(Vec2 point) override;
    Manner Handling() const override { return Manner::Dragged; }
    const Action* Binding() const override;

private:
    void OnLateFrame() override;
    void OnPress(Vec2 point) override;
};

}  // namespace korvane
