#pragma once

#include <functional>

namespace korvane {

/// Runs a program's main work. SIGTERM and SIGINT only set `StopRequested` and interrupt a blocked read, so that the
/// game can save and quit. Whatever the work throws ends it with one line on standard error and a non-zero status.
int RunProgram(const std::function<int()>& work);

bool StopRequested();

}  // namespace korvane
