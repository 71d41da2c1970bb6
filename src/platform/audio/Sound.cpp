#include "platform/audio/Sound.h"

#include <cstring>

#include "platform/core/Bytes.h"

namespace korvane {
namespace {

struct WavHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t riffSize = 0;
    char wave[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatSize = 16;
    uint16_t encoding = 1;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerFrame = 0;
    uint16_t bits = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataSize = 0;

    bool operator==(const WavHeader&) const = default;
};

constexpr uint32_t kHighestRate = 192000;

WavHeader HeaderFor(uint32_t rate, uint16_t channels, size_t dataSize) {
    WavHeader header{.channels = channels, .rate = rate, .dataSize = static_cast<uint32_t>(dataSize)};
    header.riffSize = static_cast<uint32_t>(sizeof header - offsetof(WavHeader, wave) + dataSize);
    header.bytesPerFrame = static_cast<uint16_t>(channels * sizeof(int16_t));
    header.bytesPerSecond = rate * header.bytesPerFrame;
    return header;
}

}  // namespace

SoundData SoundData::Load(std::string_view bytes) {
    const auto header = ByteReader(bytes).Read<WavHeader>();
    bytes.remove_prefix(sizeof header);
    const bool playable =
        (header.channels == 1 || header.channels == 2) && header.rate > 0 && header.rate <= kHighestRate;
    if (!playable || bytes.empty() || header != HeaderFor(header.rate, header.channels, bytes.size())) {
        throw Fault("it is no whole 16-bit WAV file");
    }
    SoundData sound{static_cast<int>(header.rate), header.channels,
                    std::vector<int16_t>(bytes.size() / sizeof(int16_t))};
    std::memcpy(sound.samples.data(), bytes.data(), sound.samples.size() * sizeof(int16_t));
    return sound;
}

std::string SoundData::Save() const {
    const size_t size = samples.size() * sizeof(int16_t);
    ByteWriter writer;
    writer.Write(HeaderFor(static_cast<uint32_t>(rate), static_cast<uint16_t>(channels), size));
    return writer.bytes.append(reinterpret_cast<const char*>(samples.data()), size);
}

}  // namespace korvane
