#pragma once

#include "platform/core/Math.h"

/// The surface that the game is shown on, in pixels: the window's, or the size asked for when there is none.
namespace korvane::Screen {

int Width();
int Height();
Vec2 Size();
/// 1280x720 until set. An open window sets it every frame.
void SetSize(int width, int height);

}  // namespace korvane::Screen
