#pragma once

#include <string>

struct SDL_Window;

namespace korvane {

/// The game's resizable window. While one exists every frame is drawn into it and `Screen` follows its size.
/// Without one, whatever must be drawn is drawn off screen.
class Window {
public:
    /// Open it once, after the Engine is made. Throws a Fault, whose text is one line fit for the player, when there is
    /// no display or no OpenGL ES 3.
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The open window, or null.
    static Window* Current();

    /// Shows the frame that was just drawn, in step with the display, and takes over a new size.
    void Present();
    /// Screen pixels to one unit of the pointer's coordinates: more than 1 on a dense display.
    float PixelsPerPoint() const;
    SDL_Window* Handle() const { return handle; }

private:
    SDL_Window* handle = nullptr;
};

}  // namespace korvane
