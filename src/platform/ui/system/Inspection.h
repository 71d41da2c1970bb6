#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/controls/Control.h"

namespace korvane {

/// A control of the screen, as somebody who looks for it sees it.
struct SeenControl {
    enum class State { Ready, ScrolledAway, Disabled, Covered };

    std::string name;
    std::string text;
    std::vector<std::string> operations;
    Rect rect;     ///< the pixels in which it takes fingers
    Vec2 point{};  ///< one of them that nothing covers, if it is Ready
    State state = State::Ready;
    Ref<Control> control;  ///< null for an immediate-mode button
};

struct SeenText {
    std::string text;
    Rect rect;
    bool clipped = false;  ///< it does not fit its box, or the screen
    int missingGlyphs = 0;
    bool untranslated = false;  ///< English, in another language: its term has no row, or it is a term's own text
};

/// The shown controls and texts in drawing order. Both are found without drawing anything.
std::vector<SeenControl> InspectControls();
std::vector<SeenText> InspectTexts();

/// Scrolls every view around the object until it shows.
void ScrollIntoView(const SceneObject& object);

}  // namespace korvane
