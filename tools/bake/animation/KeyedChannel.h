#pragma once

#include <string>
#include <vector>

#include "bake/animation/Ease.h"

namespace korvane::bake {

/// One channel's value in a pose or a key, as it was written. Turns are still three angles.
struct ChannelKey {
    float time = 0;
    Vec4 value{0};
    /// Of a switched channel.
    Json choice;
    std::optional<Ease> ease;
    /// The bone, or "self", in whose space the value is given; empty for the target's parent.
    std::string space;
    Node origin;
};

/// The keys of one channel of one target, in order.
class KeyedChannel {
public:
    /// Replaces a key of the same time.
    void Set(const ChannelKey& key);
    void Stretch(float factor);
    /// Lets the last key lead back to the first, unless there are keys at both ends that differ.
    void CloseLoop(float length);

    /// The keys around a time, and how far the value has come from one to the other.
    struct Span {
        const ChannelKey& from;
        const ChannelKey& to;
        float share;
    };
    Span SpanAt(float time) const;
    Vec4 ValueAt(float time) const;

    const std::vector<ChannelKey>& Keys() const { return keys; }

private:
    /// The first key later than `time`, or one past the last.
    size_t KeyAfter(float time) const;
    /// The rate of change with which a spline passes a key.
    Vec4 SlopeAt(size_t index) const;

    std::vector<ChannelKey> keys;
};

}  // namespace korvane::bake
