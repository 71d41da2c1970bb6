#pragma once

#include "platform/scene/Component.h"

namespace korvane {

struct WidgetParts;

/// How a widget is shown away from its rest, about its centre.
struct WidgetPose {
    float opacity = 1;
    float scale = 1;
    Vec2 shift{};
    float turn = 0;  ///< radians, clockwise
};

/// A component of the interface. Its fields are plain: change one and the next frame shows it. Nothing is laid out
/// until something is drawn, touched or asked for, so a screen that nobody looks at costs nothing.
class Widget : public Component {
public:
    /// Enters itself among the parts of its object.
    virtual void Join(WidgetParts& parts) = 0;
};

}  // namespace korvane
