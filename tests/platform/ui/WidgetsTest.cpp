/*
 * Works each widget as a player would, by taps, swipes, text and keys, and reads the result from
 * the component or from the state of a scene object. Positions are looked up at the moment of each
 * tap, so a widget that has scrolled or opened is hit where it then lies.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/WidgetScene.h"
#include "platform/ui/controls/DropDown.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/controls/Toggle.h"

namespace korvane {

class ImmediateButtonProbe : public Component {
public:
    int taps = 0;

private:
    void OnImmediateDraw() override {
        // In this reference the button takes an eighth of the width and of the height, from the
        // corner at the origin.
        Gui::UseReference({128, 72});
        taps += Gui::Button({0, 0, 16, 9}, "Pause");
    }
};

KORVANE_COMPONENT(ImmediateButtonProbe);

namespace {

using Widgets = WidgetScene;

TEST_F(Widgets, AListScrollsFromItsButtonsWithoutPressingThemAndGlidesToItsEnd) {
    const ScrollView& list = *Named("List").Get<ScrollView>();
    // The swipe begins on an entry. A pressed entry hides itself, as Entry 20 does below, so one
    // that is still active was not pressed.
    Swipe(MiddleOf("Entry 6"), {0, -350}, 5);
    EXPECT_TRUE(Named("Entry 6").IsActiveSelf());
    const float letGoAt = list.Offset();
    RunSeconds(3);
    // Let go short of 450, the list has to reach its end by gliding on with no finger on it.
    EXPECT_LT(letGoAt, 450);
    EXPECT_NEAR(list.Offset(), list.MaxOffset(), 0.01f);

    Tap(RectOf("List").Min() + Vec2(50, -10));  // an entry lies there, masked
    EXPECT_NEAR(list.Offset(), list.MaxOffset(), 0.01f);
    Tap("Entry 20");
    EXPECT_FALSE(Named("Entry 20").IsActiveSelf());
}

TEST_F(Widgets, ASliderFollowsItsFingerToItsEnds) {
    const Slider& slider = *Named("Slider").Get<Slider>();
    Tap("Slider");
    EXPECT_NEAR(slider.value, 5, 0.01f);
    // The finger goes far past the end of the track and off its line. The value stops at exactly
    // 10 and the handle at the track's edge.
    Swipe(MiddleOf("Slider"), {900, 200});
    EXPECT_EQ(slider.value, 10);
    EXPECT_NEAR(MiddleOf("Handle").x, RectOf("Track").Max().x, 0.01f);
}

TEST_F(Widgets, APopupKeepsFingersFromWhatLiesBeneathWhileTimeStandsStill) {
    // The popup has to open and close with the time scale at zero. The first tap on "Music" is
    // kept from the toggle, and the same tap works once the popup is confirmed.
    Time::SetScale(0);
    Tap("Play");
    Tap("Music");
    EXPECT_FALSE(Named("Music").Get<Toggle>()->isOn);
    Tap("Confirm");
    Tap("Music");
    EXPECT_TRUE(Named("Music").Get<Toggle>()->isOn);
}

TEST_F(Widgets, ADropDownPicksFromAListThatStaysOnTheScreen) {
    Tap("Place");
    const SceneObject& options = *FindObject("Drop-down list")->FindDescendant("Content");
    EXPECT_GE(options.Child(0).Get<Frame>()->ScreenRect().y, 0);
    Tap(options.Child(2).Get<Frame>()->ScreenRect().Centre());
    EXPECT_EQ(Named("Place").Get<DropDown>()->SelectedOption(), "Tunnel");
    EXPECT_FALSE(FindObject("Drop-down list"));
}

TEST_F(Widgets, AFieldTakesWholeCharactersUpToItsLengthAndKeepsItsKeysFromTheGame) {
    const TextField& field = *Named("Field").Get<TextField>();
    Tap("Field");
    // Text with the flag false is still being composed and leaves nothing in the field. The tab in
    // the next text is dropped, and Backspace then removes one whole character of three bytes.
    Send(TextEvent{"にほ", false});
    Send(TextEvent{"日本\t語"});
    Send(KeyEvent{Key::Backspace, true});
    EXPECT_FALSE(Input::Pressed(Key::Backspace));
    // The literal is split because the digits would otherwise be read as part of the hex escape.
    // The field holds 12 characters: 2 already there, 3 for the tag, 1 replacement and 6 digits.
    Send(
        TextEvent{"<b>\xff"
                  "0123456789"});
    EXPECT_EQ(field.text, "日本<b>�012345");

    Tap("Music");
    Send(KeyEvent{Key::Backspace, true});
    EXPECT_TRUE(Input::Pressed(Key::Backspace));
    EXPECT_EQ(field.text, "日本<b>�012345");
}

TEST_F(Widgets, ATypewriterCallsBackOnceUnlessItIsStopped) {
    Tap("Play tab");
    Typewriter& typewriter = *Named("Typed").Get<Typewriter>();
    int finished = 0;
    typewriter.Type("Привет", [&] { ++finished; });
    // Three of six letters show after 0.35 seconds. Each takes two bytes in UTF-8, so the count is
    // of characters.
    RunSeconds(0.35f);
    EXPECT_EQ(Named("Typed").Get<Label>()->visibleCharacters, 3);
    RunSeconds(0.35f);
    EXPECT_EQ(finished, 1);

    typewriter.Type("Again", [&] { ++finished; });
    typewriter.Stop();
    RunSeconds(1);
    EXPECT_EQ(finished, 1);
    // Stopping leaves a negative count in place of the number of letters reached.
    EXPECT_LT(Named("Typed").Get<Label>()->visibleCharacters, 0);
}

TEST_F(Widgets, AnImmediateButtonAnswersOneTapAndCoversTheCanvas) {
    const ImmediateButtonProbe& probe = Make<ImmediateButtonProbe>();
    RunFrames();
    Tap("Back");
    RunFrames(3);
    // The swipe ends near the corner but began elsewhere, so it must not add to the one tap
    // counted on "Back".
    Swipe({400, 90}, {-350, -50});
    EXPECT_EQ(probe.taps, 1);
    EXPECT_FALSE(Named("Question").IsActiveSelf());
}

}  // namespace
}  // namespace korvane
