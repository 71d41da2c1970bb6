#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"

namespace korvane {

/// 16-bit samples, the channels interleaved. Baked as a plain WAV file, so that any player can audition it.
struct SoundData {
    static constexpr std::string_view kFolder = "sounds", kExtension = ".wav";
    static SoundData Load(std::string_view bytes);
    std::string Save() const;

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(rate * channels); }

    int rate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;
};

using Sound = Asset<SoundData>;

}  // namespace korvane
