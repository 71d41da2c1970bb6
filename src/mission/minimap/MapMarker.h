#pragma once

#include "platform/render/Picture.h"
#include "platform/scene/Component.h"

namespace korvane {

/// Shows its object on the minimap for as long as it is enabled.
class MapMarker : public Component {
public:
    /// What it tells the player.
    enum class Kind { Objective, Enemy, Friend, Supply };

    Kind kind = Kind::Objective;
    Picture icon;  ///< a dot when there is none
    Color color = Color::Rgb(215, 190, 41);
    float size = 22;  ///< in the interface's units

    /// Supplies show only within the map; all else waits at its rim.
    bool KeepsToRim() const { return kind != Kind::Supply; }
};

}  // namespace korvane
