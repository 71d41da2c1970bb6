#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// Destroys an effect once it has played out.
class Transient : public Component {
public:
    float lifetime = 5;

private:
    void OnStart() override;
};

}  // namespace korvane
