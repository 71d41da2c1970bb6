#pragma once

#include "app/LaunchOptions.h"
#include "platform/core/Ref.h"
#include "platform/scene/Engine.h"

namespace korvane {

/// The engine with the user's folder, the settings, the save and the game wired to it. The game gives it a window
/// and the real clock, the driver a clock of its own; all else they share.
class Application : public Referable {
public:
    /// Throws a `Fault`, whose text is one line fit for the player, when the game cannot start.
    explicit Application(const LaunchOptions& options);
    ~Application() { ShutDown(); }

    /// Loads the first scene.
    void Boot();
    void LoadScene(std::string_view name);
    void RunFrame(float realSeconds) { engine.RunFrame(realSeconds); }
    /// Tells the components that the game quits, and saves.
    void ShutDown() { engine.ShutDown(); }

private:
    Engine engine;
};

}  // namespace korvane
