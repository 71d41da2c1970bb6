#pragma once

namespace korvane {

class FPSPlayer;

/// What a joystick asks of the body. `Unchanged` moves on, sprinting or not as before.
enum class Gait { Stand, Walk, Unchanged, Sprint };

void SetGait(FPSPlayer& player, Gait gait);

}  // namespace korvane
