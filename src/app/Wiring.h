#pragma once

namespace korvane {

class Referable;

/// Joins the game's subsystems to the lower ones that may not include them. The connections end with `owner`.
void WireGame(Referable& owner);

}  // namespace korvane
