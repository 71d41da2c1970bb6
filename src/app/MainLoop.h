#pragma once

#include "app/LaunchOptions.h"

namespace korvane {

/// Starts the game in a window and runs it by the real clock until it is told to quit.
void PlayInWindow(const LaunchOptions& options);

}  // namespace korvane
