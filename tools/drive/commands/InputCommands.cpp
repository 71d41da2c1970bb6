/*
 * Turns typed commands into touch, key and text events for the game. The handlers check their
 * words, build one event and hand it to a shared helper, which posts it and runs a frame before
 * the command answers.
 */
#include "drive/Command.h"
#include "drive/Driver.h"
#include "platform/core/Strings.h"
#include "platform/input/DeviceEvents.h"
#include "platform/input/InputEvent.h"

namespace korvane::drive {
namespace {

constexpr std::pair<std::string_view, TouchEvent::Kind> kTouchKinds[] = {{"down", TouchEvent::Kind::Down},
                                                                         {"move", TouchEvent::Kind::Move},
                                                                         {"up", TouchEvent::Kind::Up},
                                                                         {"cancel", TouchEvent::Kind::Cancel}};

// The frame comes after the post, so the next command finds a game that has already run once with
// this event queued. A tap thus takes two `finger` commands and two frames.
Json Deliver(Driver& driver, InputEvent event) {
    PostInput(std::move(event));
    driver.RunFrame();
    return {};
}

Json MoveFinger(Driver& driver, const Arguments& arguments) {
    for (const auto& [word, kind] : kTouchKinds) {
        if (word == arguments[1])
            return Deliver(driver, TouchEvent{arguments.Int(0), kind, {arguments.Float(2), arguments.Float(3)}});
    }
    throw Fault("Expected down, move, up or cancel");
}

Json WorkKey(Driver& driver, const Arguments& arguments) {
    // A name from the Key enum wins over a system name; the second lookup supplies the fallback.
    const Key key = ParseEnum<Key>(arguments[0]).value_or(KeyWithSystemName(arguments[0]));
    if (key == Key::None) throw Fault("The game knows no key named {}", arguments[0]);
    if (arguments[1] != "down" && arguments[1] != "up") throw Fault("Expected down or up");
    return Deliver(driver, KeyEvent{key, arguments[1] == "down"});
}

// The text arrives split into words and is joined again with single spaces.
Json TypeText(Driver& driver, const Arguments& arguments) { return Deliver(driver, TextEvent{Join(arguments, " ")}); }

}  // namespace

KORVANE_COMMAND("finger ID down|move|up|cancel X Y", MoveFinger);
KORVANE_COMMAND("key NAME down|up", WorkKey);
KORVANE_COMMAND("type TEXT [MORE]...", TypeText);

}  // namespace korvane::drive
