#pragma once

struct SDL_Window;

/// The process's one OpenGL ES 3 context. It outlives every engine, so assets may free their copies at any time.
namespace korvane::GlContext {

/// Opens a window and makes the context for it; throws a Fault when either is impossible.
SDL_Window* OpenWindow(const char* title, int width, int height);
/// Makes a context that needs no display, unless there is one already.
void Require();
/// Whether the processor does the drawing, for want of a graphics card.
bool IsSoftware();

}  // namespace korvane::GlContext
