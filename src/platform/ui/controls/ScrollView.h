#pragma once

#include "platform/ui/controls/Control.h"

namespace korvane {

class Frame;

/// A window onto a larger child, which a finger drags and flings. Scrolling moves the offsets of the content's frame,
/// so code that sets those scrolls too; content that lies beyond an end springs back.
class ScrollView : public Control {
public:
    /// A child of this object.
    Ref<Frame> content;
    /// Scrolls sideways instead of up and down.
    bool horizontal = false;
    /// Spans the part of its parent that the view spans of the content; hidden when everything fits.
    Ref<Frame> bar;

    /// Units by which the content's start lies before the view's.
    float Offset() const;
    float MaxOffset() const;
    /// Keeps to the ends.
    void SetOffset(float offset);
    /// Brings an object of the content as near to the middle as the ends allow.
    void ScrollTo(const SceneObject& object);

    void Drag(Vec2 point) override;
    Manner Handling() const override { return Manner::Surface; }
    /// Whether it still glides fast enough that a touch means to stop it.
    bool IsGliding() const;
    void Join(WidgetParts& parts) override;

private:
    void OnLateFrame() override;
    void OnPress(Vec2 point) override;
    int Along() const { return horizontal ? 0 : 1; }
    void Shift(float units);
    void Glide(float overshoot, float seconds);

    float lastPoint = 0;
    float dragged = 0;
    float speed = 0;
};

}  // namespace korvane
