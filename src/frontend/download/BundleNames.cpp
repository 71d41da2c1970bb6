/*
 * Builds a bundle's file name; the scene name is lower-cased, the extension kept as given.
 */
#include "frontend/download/BundleNames.h"

#include "platform/core/Strings.h"

namespace korvane {

std::string BundleFileName(std::string_view sceneName, bool isScene, std::string_view extension) {
    return ToLower(sceneName).append(isScene ? "scene" : "resources").append(extension);
}

}  // namespace korvane
