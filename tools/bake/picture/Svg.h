#pragma once

#include "platform/render/Picture.h"

namespace korvane::bake {

/// Draws an SVG document after filling in its `class` attributes from `styles` (lines of `.name { ... }`) and its
/// `use` elements. Throws a Fault for what would silently be left out, such as text.
PictureData DrawSvg(std::string_view document, std::string_view styles);

}  // namespace korvane::bake
