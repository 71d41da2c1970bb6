/*
 * Keeps a channel's keys sorted by time and works out its value between them. A key's ease governs
 * the stretch that arrives at it, so a lookup finds the two keys around a time and eases by the
 * later one, and a spline also looks at the neighbours beyond. Lookups need at least one key, and
 * an ease on each key that is arrived at.
 */
#include "bake/animation/KeyedChannel.h"

#include <algorithm>

namespace korvane::bake {
namespace {

constexpr float kSameTime = 1e-4f;

Vec4 Slope(const ChannelKey& from, const ChannelKey& to) { return (to.value - from.value) / (to.time - from.time); }

}  // namespace

void KeyedChannel::Set(const ChannelKey& key) {
    std::erase_if(keys, [&](const ChannelKey& other) { return std::abs(other.time - key.time) < kSameTime; });
    keys.insert(keys.begin() + KeyAfter(key.time), key);
}

void KeyedChannel::Stretch(float factor) {
    for (ChannelKey& key : keys) key.time *= factor;
}

// With length 2, keys at 0, 1 and 2 lose the last and end up at -2, -1, 0, 1, 2 and 3, so times
// near either end find neighbours across the seam.
void KeyedChannel::CloseLoop(float length) {
    if (keys.size() < 2) return;
    if (keys.back().time - keys.front().time > length - kSameTime) {
        if (keys.back().value != keys.front().value || keys.back().choice != keys.front().choice) return;
        // The stretch into the first key is now the one that led to the dropped key.
        keys.front().ease = keys.back().ease;
        keys.pop_back();
    }
    // This runs over a copy because `Set` changes `keys`.
    for (ChannelKey key : std::vector(keys)) {
        const float time = key.time;
        for (const float shift : {-length, length}) key.time = time + shift, Set(key);
    }
}

size_t KeyedChannel::KeyAfter(float time) const {
    return std::ranges::upper_bound(keys, time, {}, &ChannelKey::time) - keys.begin();
}

KeyedChannel::Span KeyedChannel::SpanAt(float time) const {
    const size_t next = KeyAfter(time);
    if (next == 0) return {keys.front(), keys.front(), 0};
    if (next == keys.size()) return {keys.back(), keys.back(), 0};
    const ChannelKey &from = keys[next - 1], &to = keys[next];
    return {from, to, Eased(*to.ease, InverseLerp(from.time, to.time, time))};
}

Vec4 KeyedChannel::SlopeAt(size_t index) const {
    if (index == 0 || index + 1 == keys.size()) return Vec4(0);
    const ChannelKey &before = keys[index - 1], &key = keys[index], &after = keys[index + 1];
    if (before.space != key.space || key.space != after.space) return Vec4(0);
    // Beside a straight stretch the spline takes that line's slope, so the two join without a
    // corner.
    if (key.ease == Ease::Linear) return Slope(before, key);
    if (after.ease == Ease::Linear) return Slope(key, after);
    return key.ease == after.ease ? Slope(before, after) : Vec4(0);
}

Vec4 KeyedChannel::ValueAt(float time) const {
    const auto [from, to, share] = SpanAt(time);
    Vec4 value = from.value + (to.value - from.value) * share;
    if (&from == &to || to.ease != Ease::Spline) return value;

    // A cubic is the smooth step plus what its slopes at the two ends add.
    const size_t next = KeyAfter(time);
    const float u = InverseLerp(from.time, to.time, time);
    return value + (SlopeAt(next - 1) * (1 - u) - SlopeAt(next) * u) * (u * (1 - u) * (to.time - from.time));
}

}  // namespace korvane::bake
