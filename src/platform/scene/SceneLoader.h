#pragma once

#include <optional>
#include <string>

#include "platform/core/Global.h"
#include "platform/core/Signal.h"

namespace korvane {

/// Changes from one scene to the next.
class SceneLoader {
public:
    static std::string PathOf(std::string_view scene);

    void Request(std::string_view scene);
    /// A scene that cannot be read is a fault, and leaves the current one in place.
    void FinishChange();
    const std::vector<std::string>& Order();

    std::string current;
    std::optional<std::string> requested;
    float lastLoadMilliseconds = 0;
    int loadCount = 0;
    Signal<> unloaded;
    Signal<> loaded;

private:
    void Change(const std::string& scene);

    std::optional<std::vector<std::string>> order;
};

inline Global<SceneLoader> theSceneLoader;

}  // namespace korvane
