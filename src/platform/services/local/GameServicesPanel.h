#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class Label;

/// The stand-in for one of the platform's own screens.
class GameServicesPanel : public Component {
public:
    void Close() { Object().Destroy(); }
};

/// One line of that panel: the best score on a board, or whether an achievement is unlocked.
class GameServicesRow : public Component {
public:
    /// The setting that holds the board's or the achievement's id.
    std::string setting;
    /// For a board: shows the score divided by `divisor`, then `unit`, a word of the language when it is one.
    Ref<Label> score;
    int divisor = 1;
    std::string unit;
    /// For an achievement.
    Ref<SceneObject> locked;
    Ref<SceneObject> unlocked;

private:
    void OnCreate() override;
};

}  // namespace korvane
