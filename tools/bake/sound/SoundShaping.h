#pragma once

#include "bake/sound/Take.h"

namespace korvane::bake {

void ApplyFiltering(Samples& samples, const Filtering& filtering, const Take& take);
void ApplyLoudness(Samples& samples, const Loudness& loudness, const Take& take);
/// Saturates: the peak stays where it is and everything below it comes up.
void ApplyDrive(Samples& samples, float drive);
/// Echo and reverb lengthen the samples by their tails. Each channel gets a room of its own, which gives width.
void ApplyEcho(Samples& samples, const EchoEffect& echo, size_t channel, const Take& take);
void ApplyReverb(Samples& samples, const ReverbEffect& reverb, size_t channel, const Take& take);
/// Takes out any constant offset, and the rumble that no speaker plays but that would use up the headroom.
void RemoveRumble(Samples& samples, float rate);

float Peak(const Samples& samples);

}  // namespace korvane::bake
