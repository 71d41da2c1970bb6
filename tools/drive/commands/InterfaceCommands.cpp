/*
 * Lets a script see and use the interface: it lists the controls and texts on screen, presses a
 * control by name, text or operation, and switches the language. Pressing goes through real touch
 * events at the point that inspection reports, not through a direct call on the control.
 * Inspection results are snapshots, so they are taken anew after anything that moves the controls.
 */
#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/LocalizationCSVGenerator.h"
#include "platform/core/Strings.h"
#include "platform/input/InputEvent.h"
#include "platform/storage/UserFolder.h"
#include "platform/text/Localisation.h"
#include "platform/ui/system/Inspection.h"

namespace korvane::drive {
namespace {

using State = SeenControl::State;

constexpr int64_t kPressingTouch = int64_t{1} << 40;  // none that `finger` can name

// Rounds the edges, not the size, so that rectangles sharing an edge still share it in pixels.
// With x 0.4 and width 1.2 the edges 0.4 and 1.6 become 0 and 2, a width of 2, where rounding the
// width alone would give 1.
Json Pixels(const Rect& rect) {
    const glm::ivec2 min(RoundToInt(rect.x), RoundToInt(rect.y));
    return {min.x, min.y, RoundToInt(rect.Max().x) - min.x, RoundToInt(rect.Max().y) - min.y};
}

Json ListControls(Driver&, const Arguments&) {
    Json controls = Json::array();
    for (const SeenControl& seen : InspectControls()) {
        if (seen.state != State::Ready) continue;
        const std::string operation = seen.operations.empty() ? "" : seen.operations.front();
        controls.push_back(
            {{"name", seen.name}, {"text", seen.text}, {"operation", operation}, {"rect", Pixels(seen.rect)}});
    }
    return {{"controls", controls}};
}

// Names and operations must match in case, texts need not. An operation also matches by what
// follows a dot: "Open" finds "Shop.Open", but "pen" does not.
bool Matches(const SeenControl& seen, const std::string& what) {
    const auto isOperation = [&](const std::string& operation) {
        return operation == what || operation.ends_with("." + what);
    };
    return seen.name == what || ToLower(seen.text) == ToLower(what) ||
           std::ranges::any_of(seen.operations, isOperation);
}

/// Only those that a player could press are counted, as `controls` lists them.
SeenControl FindPressable(const std::string& what, int index) {
    // Kept for the message if nothing is found; a disabled or covered match replaces it, the last
    // such one winning.
    std::string_view trouble = "hidden, or there is no such control";
    for (SeenControl& seen : InspectControls()) {
        if (!Matches(seen, what)) continue;
        if (seen.state == State::Disabled || seen.state == State::Covered) {
            // Such a match leaves the index alone. With index 1 and the matches disabled, ready,
            // ready, the first is skipped, the second lowers the index to 0 and the third is
            // returned. A control that is scrolled away counts too, since Press can bring it into
            // view.
            trouble = seen.state == State::Disabled ? "disabled" : "covered";
        } else if (index-- == 0) {
            return seen;
        }
    }
    throw Fault("{} is {}", what, trouble);
}

Json Press(Driver& driver, const Arguments& arguments) {
    SeenControl target = FindPressable(arguments[0], arguments.HasIndex(1) ? arguments.Int(1) : 0);
    if (target.state == State::ScrolledAway) {
        ScrollIntoView(target.control->Object());
        // The state and point in hand date from before the scrolling, so the same control is
        // looked up again by its pointer; the old point would send the touch to the wrong place.
        for (SeenControl& seen : InspectControls()) {
            if (seen.control == target.control) target = std::move(seen);
        }
        if (target.state != State::Ready) throw Fault("{} cannot be scrolled into view", arguments[0]);
    }
    // Down and up each get a frame of their own, so the game sees the finger held before it lifts.
    for (const auto kind : {TouchEvent::Kind::Down, TouchEvent::Kind::Up}) {
        PostInput(TouchEvent{kPressingTouch, kind, target.point});
        driver.RunFrame();
    }
    return {};
}

Json ListTexts(Driver&, const Arguments&) {
    Json texts = Json::array();
    for (const SeenText& seen : InspectTexts()) {
        texts.push_back({{"text", seen.text},
                         {"rect", Pixels(seen.rect)},
                         {"clipped", seen.clipped},
                         {"missingGlyphs", seen.missingGlyphs},
                         {"untranslated", seen.untranslated}});
    }
    return {{"texts", texts}};
}

Json SetLanguage(Driver&, const Arguments& arguments) {
    if (!Localisation::SetLanguage(arguments[0])) throw Fault("There is no language named {}", arguments[0]);
    return {};
}

Json WriteLocalisationTable(Driver&, const Arguments&) {
    return {{"path", LocalizationCSVGenerator().Write(UserFolder::Path()).string()}};
}

}  // namespace

KORVANE_COMMAND("controls", ListControls);
KORVANE_COMMAND("press WHAT [INDEX]", Press);
KORVANE_COMMAND("texts", ListTexts);
KORVANE_COMMAND("language NAME", SetLanguage);
KORVANE_COMMAND("localisation-table", WriteLocalisationTable);

}  // namespace korvane::drive
