/*
 * Drains the SDL event queue and reposts what it finds as the engine's own input events. Quitting
 * and moves to or from the background are also gathered in the SystemRequests returned to the
 * caller. Before draining, the pointer mode and text field that Input asks for are passed on to
 * SDL. Key runs, pad buttons and mouse buttons all go through KeyAfter, which turns a position in
 * an SDL list into a Key.
 */
#include "platform/input/DeviceEvents.h"

#include <SDL.h>

#include <memory>

#include "platform/input/InputEvent.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"

namespace korvane {
namespace {

/// Keys that follow each other in both lists. They go by their place on the keyboard, whatever is printed on them.
struct KeyRun {
    SDL_Scancode first;
    Key key;
    int count = 1;
};

// Each run relies on SDL and Key listing the same keys in the same order, so a Key inserted inside
// a run shifts those after it. The digits run from 1 to 9 and then 0, as on the keyboard.
constexpr KeyRun kKeyRuns[] = {{SDL_SCANCODE_A, Key::A, 26},
                               {SDL_SCANCODE_1, Key::Digit1, 10},
                               {SDL_SCANCODE_RETURN, Key::Return, 5},
                               {SDL_SCANCODE_F1, Key::F1, 12},
                               {SDL_SCANCODE_INSERT, Key::Insert, 10},
                               {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
                               {SDL_SCANCODE_AC_BACK, Key::Escape},
                               {SDL_SCANCODE_LCTRL, Key::LeftControl, 3},
                               {SDL_SCANCODE_RCTRL, Key::RightControl, 3}};

constexpr float kStickDeadZone = 0.2f;

// For the C key, two places after A, this gives the Key two after Key::A. Steps outside the run
// give None, which lets KeyAt try the next run.
Key KeyAfter(Key first, int steps, int count) {
    return steps >= 0 && steps < count ? static_cast<Key>(static_cast<int>(first) + steps) : Key::None;
}

Key KeyAt(SDL_Scancode place) {
    for (const KeyRun& run : kKeyRuns) {
        if (const Key key = KeyAfter(run.key, place - run.first, run.count); key != Key::None) return key;
    }
    return Key::None;
}

void PostKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Pasting goes by the letter that the layout gives the key, not by its place, so it follows
    // the user's keyboard. The clipboard text replaces the key press.
    if (down && Input::TextEntry() && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        // SDL allocates this copy, and it must be released with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        PostInput(TextEvent{clipboard.get()});
    } else if (!event.repeat || Input::TextEntry()) {
        // Repeats matter while typing, as when a held backspace goes on deleting; otherwise a held
        // key posts a single press.
        PostInput(KeyEvent{KeyAt(event.keysym.scancode), down});
    }
}

void PostStick(const SDL_ControllerAxisEvent& event) {
    // In SDL's axis order: left x, left y, right x. Later axes, such as the triggers, are ignored.
    constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical, Axis::Horizontal_Right};
    if (event.axis >= std::size(kAxes)) return;
    // The raw range runs from -32768 to 32767, so a full negative push would come out slightly
    // below -1.
    const float push = std::max(event.value / float{SDL_JOYSTICK_AXIS_MAX}, -1.0f);
    // SDL counts down as positive on the y axis; the flip makes up positive.
    const float value = event.axis == SDL_CONTROLLER_AXIS_LEFTY ? -push : push;
    // Inside the dead zone a 0 is posted rather than nothing, so a released stick comes to rest.
    // Outside it the value is not rescaled: 0.21 stays 0.21.
    PostInput(StickEvent{kAxes[event.axis], std::abs(value) < kStickDeadZone ? 0 : value});
}

void PostTouch(const SDL_TouchFingerEvent& event, TouchEvent::Kind kind) {
    // Drops touches that SDL makes up from the mouse, and those of devices such as trackpads,
    // whose positions are not places on the screen.
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions of the window, from 0 to 1.
    PostInput(TouchEvent{event.fingerId, kind, Vec2(event.x, event.y) * Screen::Size()});
}

void PostMouse(const SDL_Event& event, float pixelsPerPoint) {
    // Drops mouse events that SDL makes up from touches, which PostTouch already reports. Motion,
    // wheel and button events keep this field in the same place, so reading it through motion
    // serves all three.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    if (event.type == SDL_MOUSEMOTION) {
        const SDL_MouseMotionEvent& motion = event.motion;
        // The position is converted to pixels, but the relative movement stays in SDL's units.
        PostInput(PointerEvent{Vec2(motion.x, motion.y) * pixelsPerPoint, Vec2(motion.xrel, motion.yrel)});
    } else if (event.type == SDL_MOUSEWHEEL) {
        PostInput(WheelEvent{event.wheel.preciseY});
    } else {
        const SDL_MouseButtonEvent& button = event.button;
        // The position goes first, so that the press is handled where it happened.
        PostInput(PointerEvent{Vec2(button.x, button.y) * pixelsPerPoint});
        // SDL numbers left, middle and right from 1 to 3; further buttons become None.
        PostInput(KeyEvent{KeyAfter(Key::MouseLeft, button.button - SDL_BUTTON_LEFT, 3), button.state == SDL_PRESSED});
    }
}

void NoteBackground(bool inBackground, SystemRequests& requests) {
    (inBackground ? requests.enteredBackground : requests.enteredForeground) = true;
    if (inBackground) PostInput(FocusLostEvent{});
}

void NoteWindowEvent(const SDL_WindowEvent& event, SystemRequests& requests) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) PostInput(FocusLostEvent{});
    // Minimising a desktop window counts as entering the background, as on a phone.
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) NoteBackground(true, requests);
    if (event.event == SDL_WINDOWEVENT_RESTORED) NoteBackground(false, requests);
}

void Take(const SDL_Event& event, const Window& window, SystemRequests& requests) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: requests.quit = true; break;
        case SDL_APP_WILLENTERBACKGROUND: NoteBackground(true, requests); break;
        case SDL_APP_DIDENTERFOREGROUND: NoteBackground(false, requests); break;
        case SDL_WINDOWEVENT: NoteWindowEvent(event.window, requests); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: PostKey(event.key); break;
        case SDL_TEXTINPUT: PostInput(TextEvent{event.text.text}); break;
        // The false marks text that an input method is still composing.
        case SDL_TEXTEDITING: PostInput(TextEvent{event.edit.text, false}); break;
        case SDL_FINGERDOWN: PostTouch(event.tfinger, TouchEvent::Kind::Down); break;
        case SDL_FINGERMOTION: PostTouch(event.tfinger, TouchEvent::Kind::Move); break;
        case SDL_FINGERUP: PostTouch(event.tfinger, TouchEvent::Kind::Up); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: PostMouse(event, window.PixelsPerPoint()); break;
        // SDL reports sticks and buttons just for controllers that have been opened.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERAXISMOTION: PostStick(event.caxis); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            PostInput(KeyEvent{KeyAfter(Key::Pad0, event.cbutton.button, 15), event.cbutton.state == SDL_PRESSED});
            break;
    }
}

void ShowPointerMode(const Window& window) {
    const PointerMode mode = Input::CurrentPointerMode();
    const auto locked = static_cast<SDL_bool>(mode == PointerMode::Locked);
    const auto confined = static_cast<SDL_bool>(mode == PointerMode::Confined);
    // The mode is set just when it differs, not on every poll.
    if (SDL_GetRelativeMouseMode() != locked) SDL_SetRelativeMouseMode(locked);
    SDL_SetWindowMouseGrab(window.Handle(), confined);
}

void ShowTextEntry(const Window& window) {
    const std::optional<Rect> field = Input::TextEntry();
    if (!field) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    // The field is in pixels, while SDL places its input rectangle in points.
    const glm::ivec4 points(Vec4(field->x, field->y, field->width, field->height) / window.PixelsPerPoint());
    const SDL_Rect beside{points.x, points.y, points.z, points.w};
    SDL_SetTextInputRect(&beside);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

}  // namespace

SystemRequests PollDeviceEvents() {
    SystemRequests requests;
    const Window* window = Window::Current();
    // Without a window nothing is polled, and the events stay in SDL's queue.
    if (!window) return requests;
    // Runs once, on the first poll that finds a window. If it fails, the other devices still work.
    [[maybe_unused]] static const bool hasGamePads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;

    ShowPointerMode(*window);
    ShowTextEntry(*window);
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event, *window, requests);
    return requests;
}

// The copy supplies the terminating zero that SDL needs. An unknown name gives scancode 0, which
// is in no run, so the answer is None.
Key KeyWithSystemName(std::string_view name) { return KeyAt(SDL_GetScancodeFromName(std::string(name).c_str())); }

}  // namespace korvane
