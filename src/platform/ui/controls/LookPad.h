#pragma once

#include "platform/ui/controls/Control.h"

namespace korvane {

/// An area that does nothing itself: the game asks `Interface::ObjectUnder` which fingers began on it. The motion of
/// a locked pointer is such a finger.
class LookPad : public Control {
public:
    Manner Handling() const override { return Manner::Surface; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace korvane
