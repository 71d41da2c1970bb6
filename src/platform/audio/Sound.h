#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"

namespace korvane {

/// 16-bit samples, the channels interleaved. Baked as Ogg Vorbis, or as a plain WAV file when it is short; any player
/// tells the two apart by their first bytes, and so does `Load`.
struct SoundData {
    static constexpr std::string_view kFolder = "sounds", kExtension = ".sound";
    /// Sounds shorter than this stay WAV: they are few bytes anyway, and Vorbis would smear a click's edges.
    static constexpr float kShortestCompressed = 1;

    /// From Ogg Vorbis or a plain 16-bit WAV file. Throws a `Fault` for anything else.
    static SoundData Load(std::string_view bytes);
    /// As a plain WAV file, exactly.
    std::string Save() const;
    /// As the game ships it: Ogg Vorbis at about a tenth of the size, at a quality that no ear tells from the WAV
    /// file; or the WAV file, if the sound is short.
    std::string SaveForGame() const;

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(rate * channels); }

    int rate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;
};

using Sound = Asset<SoundData>;

}  // namespace korvane
