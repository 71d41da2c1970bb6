#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace korvane {

/// Creates the long-lived managers object unless it exists, so that the game can begin in any scene that has one.
class PersistentManagersSpawner : public Component {
public:
    Template managers{"Managers"};

private:
    void OnCreate() override;
};

}  // namespace korvane
