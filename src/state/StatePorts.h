#pragma once

#include <functional>
#include <string>

namespace korvane {

/// What the game state needs of the subsystems above it, which it may not include. app/Wiring.cpp fills these in.
struct StatePorts {
    static StatePorts& Instance();

    /// Called while the game state is created, before the weapons table and the catalogue are read.
    std::function<void()> startAnalytics = [] {};
    /// Called last while the game state is created.
    std::function<void()> startLongLivedServices = [] {};

    /// Whether a bomb or hostage manager is active in the scene.
    std::function<bool()> countdownIsActive = [] { return false; };
    /// The menu's extra-stars input while its debug mode is on; otherwise empty.
    std::function<std::string()> additionalStarsText = [] { return std::string(); };
};

}  // namespace korvane
