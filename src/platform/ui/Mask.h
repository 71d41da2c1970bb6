#pragma once

#include "platform/ui/Widget.h"

namespace korvane {

/// Hides whatever of its children lies outside its rectangle, from the eye and from fingers.
class Mask : public Widget {
public:
    void Join(WidgetParts& parts) override;
};

}  // namespace korvane
