#pragma once

#include <cmath>

#include "platform/audio/Sound.h"

namespace korvane {

/// The root mean square of a channel, as a share of full scale.
inline float LevelOf(const SoundData& sound, int channel = 0) {
    double sum = 0;
    for (size_t i = channel; i < sound.samples.size(); i += sound.channels)
        sum += std::pow(sound.samples[i] / 32768.0, 2);
    return static_cast<float>(std::sqrt(sum * sound.channels / static_cast<double>(sound.samples.size())));
}

/// Of a plain tone, in Hz.
inline float FrequencyOf(const SoundData& sound) {
    float rises = 0;
    for (size_t i = sound.channels; i < sound.samples.size(); i += sound.channels) {
        rises += sound.samples[i - sound.channels] < 0 && sound.samples[i] >= 0;
    }
    return rises / sound.Length();
}

}  // namespace korvane
