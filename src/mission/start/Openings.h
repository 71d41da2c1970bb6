#pragma once

namespace korvane {

class GameController;

/// Switches to the intro camera, and gives the missions that share a scene each their own weather.
void ReAdjustPlayerAndCamAccordingToLevel(GameController& game);

/// In the two missions that are ridden, fixes the player to the vehicle.
void SeatPlayerForRide(GameController& game);
/// At the start: a seat on a vehicle rides with it from the first frame, however it settles or sags.
void FixSeatToVehicle(const GameController& game);

/// What the mission does as it begins: its first banner, its props and its arrow.
void RunOpeningScript(GameController& game);

}  // namespace korvane
