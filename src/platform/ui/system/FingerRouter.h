#pragma once

#include <array>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/controls/Control.h"

namespace korvane {

class ScrollView;

/// Hands each finger, key and turn of the wheel to the control that it is meant for.
class FingerRouter {
public:
    static FingerRouter& Instance();

    /// Once a frame.
    void Route();

    SceneObject* ObjectUnder(int fingerId) const;
    SceneObject* LastPressed() const { return lastPressed.Get(); }

    /// The enabled look pads; the locked pointer uses the last.
    std::vector<Control*> lookPads;

private:
    struct Hold {
        Ref<SceneObject> object;
        Ref<Control> control;  ///< null once it has been let go
        Vec2 start{};
        bool mayScroll = false;
    };

    struct KeyHold {
        Key key;
        Ref<Control> control;
    };

    void Begin(const Finger& finger, Hold& hold);
    void Continue(const Finger& finger, Hold& hold);
    void OfferToScrollView(const Finger& finger, Hold& hold);
    void Take(Control& control, Vec2 point);
    void RouteKeys();
    void RoutePointer();

    std::array<Hold, kMaxFingers> holds;
    std::vector<KeyHold> keyHolds;
    Ref<SceneObject> lastPressed;
    Ref<Control> hovered;
    std::optional<Vec2> lastPointer;
};

}  // namespace korvane
