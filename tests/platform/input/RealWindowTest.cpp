/*
 * Drives the widget scene in a real window by letting the xdotool program send pointer and key
 * events to the display server, then checks widgets and input state. The events arrive at some
 * later frame, so each command is followed by polling, playing and presenting frames until a
 * condition holds. The clicking and typing pass runs first, and the play pass after it starts from
 * the state the first one leaves.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/input/DeviceEvents.h"
#include "platform/render/Window.h"
#include "platform/ui/WidgetScene.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/controls/Toggle.h"
#include "support/OwnDisplay.h"

namespace korvane {
namespace {

class RealWindow : public WidgetScene {
protected:
    static constexpr int kPatientFrames = 300;

    static std::string MoveTo(Vec2 pixel) { return fmt::format("mousemove --sync {:.0f} {:.0f} ", pixel.x, pixel.y); }

    /// Has the display server do something, and plays until it has had its effect.
    bool Xdotool(const std::string& commands, const std::function<bool()>& done) {
        // Blocks until xdotool exits. A missing program or a failed command gives a non-zero
        // status and is reported with its text.
        EXPECT_EQ(std::system(("xdotool " + commands).c_str()), 0) << commands;
        for (int frame = 0; frame < kPatientFrames; ++frame) {
            PollDeviceEvents();
            RunFrames();
            Window::Current()->Present();
            // One motion may arrive in pieces over several frames, so the looking movement is
            // summed.
            for (const Finger& finger : Input::Fingers()) looked += finger.looks ? finger.delta : Vec2(0);
            // Asked from the third frame on, so even a condition that already holds plays three
            // frames.
            if (frame > 1 && done()) return true;
        }
        return false;
    }

    void ClickDragAndType() {
        EXPECT_TRUE(Xdotool(MoveTo(MiddleOf("Music")) + "click 1", [] { return Named("Music").Get<Toggle>()->isOn; }));
        EXPECT_TRUE(Xdotool(MoveTo(MiddleOf("Handle")) + "mousedown 1 " + MoveTo({600, 20}) + "mouseup 1",
                            [] { return Named("Slider").Get<Slider>()->value == 10; }));
        EXPECT_TRUE(Xdotool(MoveTo(MiddleOf("Field")) + "click 1", [] { return TextField::Edited() != nullptr; }));
        PollDeviceEvents();  // opens the input method
        // BackSpace takes the x away again, leaving "Ann", then space and 7 follow. Return ends
        // the editing, which is what the wait looks for.
        EXPECT_TRUE(Xdotool("key A n n x BackSpace space 7 Return", [] { return !TextField::Edited(); }));
        EXPECT_EQ(Named("Field").Get<TextField>()->text, "Ann 7");
    }

    void LookWalkAndFire() {
        EXPECT_TRUE(Xdotool(MoveTo(MiddleOf("Play tab")) + "click 1", [] { return Named("Fire").IsActive(); }));
        Input::SetPointerMode(PointerMode::Locked);
        // Has no effect on the display, but plays three frames between locking the pointer and
        // moving it.
        Xdotool("sleep 0", [] { return true; });
        // The sum must match exactly, so looking movement counted in any earlier step would fail
        // here too.
        EXPECT_TRUE(Xdotool("mousemove_relative 900 30", [&] { return looked == Vec2(900, 30); })) << looked.x;
        EXPECT_TRUE(Xdotool("keydown w mousedown 1",
                            [] { return Named("Flash").IsActive() && Input::AxisValue(Axis::Forward) == 1; }));
        EXPECT_TRUE(Xdotool("keyup w mouseup 1", [] { return !Named("Flash").IsActive() && !Input::Held(Key::W); }));
    }

    Vec2 looked{};
};

TEST_F(RealWindow, IsWorkedWithMouseAndKeyboard) {
    if (RerunOnOwnDisplay(640, 360)) return;
    const Window window("Widgets", 640, 360);
    // Typed keys go to the window that has the focus, and the name searched for must match the
    // title above.
    Xdotool("search --sync --name Widgets windowfocus --sync", [] { return true; });
    ClickDragAndType();
    LookWalkAndFire();
}

}  // namespace
}  // namespace korvane
