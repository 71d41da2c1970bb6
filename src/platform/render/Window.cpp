/*
 * Owns the SDL window and passes its drawable size to Screen, once when it opens and again after
 * every Present.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/Context.h"

namespace korvane {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

Window* current = nullptr;

void TakeSize(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
}

}  // namespace

Window::Window(const std::string& title, int width, int height)
    : handle(GlContext::OpenWindow(title.c_str(), width, height)) {
    current = this;
    SDL_SetWindowMinimumSize(handle, kSmallestWidth, kSmallestHeight);
    TakeSize(handle);
    Graphics::SetDrawing(true);
}

Window::~Window() {
    current = nullptr;
    SDL_DestroyWindow(handle);
}

Window* Window::Current() { return current; }

void Window::Present() {
    SDL_GL_SwapWindow(handle);
    // Read after the swap, so a resize takes effect from the next frame and not within the one
    // just shown.
    TakeSize(handle);
}

float Window::PixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(handle, &points, nullptr);
    // A drawable 2880 pixels wide over 1440 points gives 2.
    return points > 0 ? Screen::Size().x / points : 1;
}

}  // namespace korvane
