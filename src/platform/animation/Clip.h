#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Json.h"
#include "platform/core/Math.h"

namespace korvane {

enum class WrapMode : uint8_t {
    Once,   ///< stops at the end and leaves its last pose
    Clamp,  ///< keeps playing its last pose
    Loop,
    PingPong,
};

enum class Channel : uint8_t { Position, Rotation, Scale, Numbers, Active, Enabled, Value };

/// Whether the channel jumps from one value to the next, having nothing in between.
constexpr bool IsSwitched(Channel channel) { return channel >= Channel::Active; }

/// What a track animates.
struct TrackAddress {
    /// A name or path below the animated object; empty for the object itself.
    std::string target;
    Channel channel = Channel::Position;
    std::string component;
    std::string field;
    /// Which of a field's numbers, or -1 for all.
    int part = -1;

    auto operator<=>(const TrackAddress&) const = default;
};

/// Easing is worked out by the baker: a track runs straight from key to key, and jumps where two share a time.
struct Track {
    struct Key {
        float time;
        Vec4 value;
    };

    TrackAddress address;
    /// The values are offsets from what lies beneath.
    bool relative = false;
    /// At least one, in order.
    std::vector<Key> keys;
    /// Of a switched channel, one for each key.
    std::vector<Json> choices;

    /// The last key at or before `time`, or else the first.
    size_t KeyAt(float time) const;
    Vec4 Sample(float time) const;
};

/// A rotation as a track holds it.
inline Vec4 PackRotation(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat UnpackRotation(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

struct ClipEvent {
    float time = 0;
    std::string component;
    std::string operation;
    std::vector<Json> arguments;
};

struct Clip {
    std::string name;
    float length = 0;
    WrapMode wrap = WrapMode::Once;
    /// The speed at which its feet travel; 0 for a clip that stays on the spot.
    float groundSpeed = 0;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

/// The clips of one file of content/animations.
struct ClipSetData {
    static constexpr std::string_view kFolder = "animations", kExtension = ".clips";
    static constexpr bool kPreload = true;
    static ClipSetData Load(std::string_view bytes);
    std::string Save() const;

    const Clip* Find(std::string_view name) const;
    /// Throws a `Fault` when there is none.
    const Clip& Require(std::string_view name) const;

    std::vector<Clip> clips;
};

using ClipSet = Asset<ClipSetData>;

}  // namespace korvane
