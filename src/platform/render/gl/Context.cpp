/*
 * Makes the one context of the process, either with a visible window or behind a hidden one that
 * needs no display. Both ways go through the same steps, and whichever runs first settles it: a
 * later demand for a context does nothing, and a later window is refused.
 */
#include "platform/render/gl/Context.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/core/Fault.h"

namespace korvane::GlContext {
namespace {

SDL_GLContext context = nullptr;

/// The software rasteriser frees and takes megabytes each frame; handing them back to the system doubles its time.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // Up to 256 MiB of free heap stays with the process, and blocks under 32 MiB come from that
    // heap instead of being mapped afresh.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

[[noreturn]] void Refuse(std::string_view need) {
    throw Fault("Korvane needs {}, which this machine does not offer ({})", need, SDL_GetError());
}

SDL_Window* Open(const char* title, int width, int height, Uint32 flags) {
    KeepFreedMemory();
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refuse("a display");
    // SDL reads these attributes when it makes the window and context, so they must be set before
    // either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The context lasts as long as the process, so its driver must not be unloaded with the window.
    if (SDL_GL_LoadLibrary(nullptr) != 0) Refuse("OpenGL ES 3");
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    // Without a window the context stays null, so this one check covers both failures.
    if (!context) Refuse("OpenGL ES 3");
    return window;
}

}  // namespace

SDL_Window* OpenWindow(const char* title, int width, int height) {
    if (context) throw Fault("The window must be opened once, before anything is drawn");
    SDL_Window* window = Open(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GL_SetSwapInterval(1);
    return window;
}

void Require() {
    if (context) return;
    // The override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Open("", 1, 1, SDL_WINDOW_HIDDEN);
}

bool IsSoftware() {
    // Asked once and kept, so the first call needs a current context.
    static const bool software = [] {
        const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return name.starts_with("llvmpipe") || name.starts_with("softpipe");
    }();
    return software;
}

}  // namespace korvane::GlContext
