#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/Sound.h"
#include "platform/core/Math.h"

namespace korvane {

/// An OpenAL device with its sources and buffers.
class Speaker {
public:
    enum class Output { Device, Loopback };
    using Channel = size_t;

    struct Mix {
        float gain = 0;
        float pitch = 1;
        bool loop = false;
        /// Where the sound is, as the listener sees it; zero is inside the head.
        Vec3 offset = kZero;
    };

    /// Null when there is no such device.
    static std::unique_ptr<Speaker> Open(Output output);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// None when every channel is busy. The channel is the caller's until `Stop` or `LetRingOut`.
    std::optional<Channel> Start(const std::shared_ptr<const SoundData>& sound, float fromSeconds, const Mix& mix);
    void Adjust(Channel channel, const Mix& mix);
    void Stop(Channel channel);
    void LetRingOut(Channel channel);

    SoundData Record(float seconds);

private:
    struct Connection;
    struct Slot {
        unsigned source = 0;
        /// Keeps the buffer from being deleted under the source.
        std::shared_ptr<const SoundData> sound;
        bool held = false;
    };

    explicit Speaker(std::unique_ptr<Connection> connection);
    std::optional<Channel> FreeChannel();
    unsigned BufferOf(const std::shared_ptr<const SoundData>& sound);

    std::unique_ptr<Connection> connection;
    std::vector<Slot> slots;
    std::map<std::weak_ptr<const SoundData>, unsigned, std::owner_less<>> buffers;
};

}  // namespace korvane
