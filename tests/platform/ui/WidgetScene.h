/*
 * Loads the widget scene for each test and turns taps and swipes on named objects into input
 * events, running frames after each event so that its effect can be checked at once.
 */
#pragma once

#include "platform/input/InputEvent.h"
#include "platform/ui/Frame.h"
#include "support/EngineTest.h"

namespace korvane {

/// The scene with every widget, and fingers to work it.
class WidgetScene : public EngineTest {
protected:
    using Kind = TouchEvent::Kind;

    WidgetScene() {
        LoadScene("test/Widgets");
        RunFrames();
    }

    // The name must exist beneath "Screen", since the result is dereferenced.
    static SceneObject& Named(std::string_view name) { return *FindObject("Screen")->FindDescendant(name); }
    static Rect RectOf(std::string_view name) { return Named(name).Get<Frame>()->ScreenRect(); }
    static Vec2 MiddleOf(std::string_view name) { return RectOf(name).Centre(); }

    void Send(InputEvent event) {
        PostInput(std::move(event));
        RunFrames();
    }
    void Touch(Kind kind, Vec2 point, int touch = 0) { Send(TouchEvent{touch, kind, point}); }
    void Tap(Vec2 point) {
        Touch(Kind::Down, point);
        Touch(Kind::Up, point);
    }
    void Tap(std::string_view name) { Tap(MiddleOf(name)); }
    // The way is covered in equal steps, one per move event: (0, -350) in 5 frames moves 70 at a
    // time. The finger lifts where the last move left it.
    void Swipe(Vec2 from, Vec2 way, int frames = 10) {
        Touch(Kind::Down, from);
        for (int frame = 1; frame <= frames; ++frame) Touch(Kind::Move, from + way * float(frame) / float(frames));
        Touch(Kind::Up, from + way);
    }
};

}  // namespace korvane
