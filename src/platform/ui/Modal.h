#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// Marks a panel that the player must answer: the pointer is free for as long as one is shown.
class Modal : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace korvane
