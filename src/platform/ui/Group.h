#pragma once

#include "platform/ui/Widget.h"

namespace korvane {

/// Fades or disarms everything on and below its object.
class Group : public Widget {
public:
    float opacity = 1;
    bool interactable = true;
    /// When off, fingers pass through to whatever lies beneath.
    bool takesFingers = true;

    void Join(WidgetParts& parts) override;
};

}  // namespace korvane
