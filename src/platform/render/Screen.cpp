/*
 * Keeps one shared size behind free functions.
 */
#include "platform/render/Screen.h"

#include "platform/core/Global.h"

namespace korvane::Screen {
namespace {

Global<glm::ivec2> size{glm::ivec2(1280, 720)};

}  // namespace

int Width() { return size->x; }

int Height() { return size->y; }

Vec2 Size() { return *size; }

// Each side is at least 1: 0x600 becomes 1x600.
void SetSize(int width, int height) { size = glm::max(glm::ivec2(width, height), 1); }

}  // namespace korvane::Screen
