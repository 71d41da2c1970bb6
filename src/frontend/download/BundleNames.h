#pragma once

#include <string>
#include <string_view>

namespace korvane {

/// Where the baker puts the bundles that ship with the game, and that the content server hands out.
inline constexpr std::string_view kPackagedBundles = "bundles";

/// A mission scene's downloadable bundle: "GamePlay1" becomes "gameplay1scene.bundle" or "gameplay1resources.bundle".
std::string BundleFileName(std::string_view sceneName, bool isScene, std::string_view extension);

}  // namespace korvane
