#pragma once

#include <vector>

#include "drive/autoplay/Eyes.h"

// What the autoplayer knows of a mission's set pieces, beside its enemies and supplies: which of the things that it is
// shown are to be shot, chased or walked to.
namespace korvane::drive {

/// Adds the targets to wreck that a shot from the eye would meet, and makes the fleeing boss the first to shoot.
void AddSetPieceMarks(Vec3 eye, std::vector<Mark>& marks);

/// Whether to keep walking after this mark while shooting at it: one who runs away.
bool ShouldChase(const Mark& mark);

/// Adds the set pieces worth walking to: the boss while he runs, and every lit checkpoint.
void AddSetPieceErrands(std::vector<Errand>& errands);

}  // namespace korvane::drive
