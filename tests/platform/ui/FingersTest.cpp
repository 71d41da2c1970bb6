/*
 * Drives the controls with raw touch, pointer, key and focus events and checks who owns each
 * finger and when a hold ends. Events are posted to a queue and take effect when frames run, so a
 * test decides which of them share a frame. Whether the fire button is held is read from the
 * scene, through the object that is active while it fires.
 */
#include <gtest/gtest.h>

#include "platform/ui/Group.h"
#include "platform/ui/Interface.h"
#include "platform/ui/WidgetScene.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Joystick.h"

namespace korvane {
namespace {

class Fingers : public WidgetScene {
protected:
    // The tap comes before each test body, so every test starts with this tab chosen.
    Fingers() { Tap("Play tab"); }

    static bool Firing() { return Named("Flash").IsActiveSelf(); }
};

TEST_F(Fingers, WhateverEndsAHoldReleasesTheButtonWithoutAClick) {
    // The endings run in this order on one scene. The disarmed group comes last because nothing
    // arms it again, while the loop undoes what the others do to the button itself.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"cancelled touch",
         [] {
             PostInput(TouchEvent{0, Kind::Cancel});
         }},
        {"lost focus", [] { PostInput(FocusLostEvent{}); }},
        {"hidden control", [] { Named("Fire").SetActive(false); }},
        {"disarmed control", [] { Named("Fire").Get<Button>()->interactable = false; }},
        {"lifted elsewhere",
         [] {
             PostInput(TouchEvent{0, Kind::Up, {5, 400}});
         }},
        {"disarmed group", [] { Named("Play page").Add<Group>().interactable = false; }}};
    Button& fire = *Named("Fire").Get<Button>();
    fire.clicked.Connect(fire, [] { ADD_FAILURE() << "clicked"; });
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        fire.interactable = true;
        fire.Object().SetActive(true);
        Touch(Kind::Down, MiddleOf("Fire"));
        EXPECT_TRUE(Firing());
        end();
        RunFrames();
        EXPECT_FALSE(Firing());
        // Some endings leave the finger down. Lifting it over the button must not click either,
        // and it frees touch 0 for the next round.
        Touch(Kind::Up, MiddleOf("Fire"));
    }
}

TEST_F(Fingers, MoveLookAndFireTogetherEachOnTheControlItBeganOn) {
    std::vector<Vec2> reported;
    EventJoystick::Moved().Connect(Named("Fire"), [&](const JoystickMove& move) { reported.push_back(move.axes); });
    const Vec2 stick(200, 500);
    // Touch ids are arbitrary numbers from the platform. Fingers are numbered from 0 as they land,
    // so touch 72 is finger 1 below.
    Touch(Kind::Down, stick, 71);
    Touch(Kind::Down, {800, 300}, 72);
    Touch(Kind::Down, MiddleOf("Fire"), 73);
    // The stick is pulled 300 up, yet the axis stops at 1, and its sign is turned because screen y
    // grows downwards. The other two fingers then move onto foreign ground and must keep the
    // controls they began on.
    Touch(Kind::Move, stick + Vec2(0, -300), 71);
    Touch(Kind::Move, stick, 72);
    Touch(Kind::Move, {800, 300}, 73);

    EXPECT_EQ(Joystick::Axes(), Vec2(0, 1));
    EXPECT_EQ(reported.back(), Vec2(0, 1));
    EXPECT_EQ(Interface::ObjectUnder(1), &Named("Panning"));
    EXPECT_TRUE(Firing());

    Touch(Kind::Up, stick, 71);
    EXPECT_EQ(Joystick::Axes(), Vec2(0));
    EXPECT_TRUE(Firing());
}

TEST_F(Fingers, ATapWithinOneFrameIsHeldForAFrame) {
    // Both events wait for the same frame. The press shows in that frame and the release only in
    // the next, otherwise a quick tap would never be seen as held.
    PostInput(TouchEvent{0, Kind::Down, MiddleOf("Fire")});
    PostInput(TouchEvent{0, Kind::Up, MiddleOf("Fire")});
    RunFrames();
    EXPECT_TRUE(Firing());
    RunFrames();
    EXPECT_FALSE(Firing());
}

TEST_F(Fingers, ASmallControlTakesANearMiss) {
    Touch(Kind::Down, MiddleOf("Tiny") + Vec2(22, 0));
    EXPECT_EQ(Interface::ObjectUnder(0), &Named("Tiny"));
}

TEST_F(Fingers, ALockedPointerLooksWithoutEndAndFiresUntilAModalPanelFreesIt) {
    Input::SetPointerMode(PointerMode::Locked);
    Send(KeyEvent{Key::MouseLeft, true});
    EXPECT_TRUE(Firing());

    float turned = 0;
    // A hundred frames of 45 make 4500, far more than the width of 1280 that the finger's position
    // must keep to. The last 20 frames add no movement, so travel that arrives late is still
    // summed.
    for (int frame = 0; frame < 120; ++frame) {
        Send(PointerEvent{{}, {frame < 100 ? 45 : 0, 0}});
        for (const Finger& finger : Input::Fingers()) {
            turned += finger.delta.x;
            EXPECT_LE(finger.position.x, 1280);
            EXPECT_EQ(Interface::ObjectUnder(finger.id), &Named("Panning"));
        }
    }
    EXPECT_EQ(turned, 4500);

    // The mouse button is never released here: the panel alone must free the pointer, end the shot
    // and remove the finger.
    Named("Question").SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Input::CurrentPointerMode(), PointerMode::Free);
    EXPECT_FALSE(Firing());
    EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(Fingers, KeysGiveAxesAndAreReleasedWithTheFocus) {
    // W is only posted, so it goes down in the same frames as the arrow key sent next.
    PostInput(KeyEvent{Key::W, true});
    Send(KeyEvent{Key::LeftArrow, true});
    EXPECT_EQ(Vec2(Input::AxisValue(Axis::Right), Input::AxisValue(Axis::Forward)), Vec2(-1, 1));
    Send(FocusLostEvent{});
    // No key-up event was sent, so the release comes from the loss of focus.
    EXPECT_TRUE(Input::Released(Key::W));
    EXPECT_EQ(Input::AxisValue(Axis::Right), 0);
}

}  // namespace
}  // namespace korvane
