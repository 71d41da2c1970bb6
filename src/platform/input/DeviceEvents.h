#pragma once

#include <string_view>

#include "platform/input/Key.h"

namespace korvane {

/// What the system asks of the application.
struct SystemRequests {
    bool quit = false;
    bool enteredBackground = false;
    bool enteredForeground = false;
};

/// Posts what the window's devices have reported as input, and shows the system the wanted pointer mode and text
/// entry. The application calls it before each frame.
SystemRequests PollDeviceEvents();

/// From a name as SDL spells it, such as "Left Shift"; Key::None for a key that the game cannot tell.
Key KeyWithSystemName(std::string_view name);

}  // namespace korvane
