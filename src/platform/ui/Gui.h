#pragma once

#include <string_view>

#include "platform/render/Picture.h"
#include "platform/ui/Label.h"

namespace korvane {

struct GuiStyle {
    float size = 24;
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
};

/// The immediate-mode pass, for a component's `OnImmediateDraw`. It runs once a frame whether or not the frame is
/// drawn, and lies on top of every canvas.
namespace Gui {

/// The rectangles that follow are given on a screen of this size, stretched to the real one. They are in pixels at
/// the start of each frame and after `UsePixels`.
void UseReference(Vec2 size);
void UsePixels();

void Text(const Rect& rect, std::string_view text, const GuiStyle& style = {});
void Box(const Rect& rect, const Picture& picture, const Color& color = {1, 1, 1, 1});
/// True in the frame in which a finger that came down on it lifts from it. Without a picture it has the theme's look.
bool Button(const Rect& rect, std::string_view text, const Picture& picture = {}, const GuiStyle& style = {});

}  // namespace Gui

}  // namespace korvane
