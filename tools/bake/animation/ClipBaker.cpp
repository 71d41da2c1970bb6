/*
 * Turns the clips of a file into tracks that need only straight interpolation between keys. Each
 * clip is read with its layers resolved, then posed over time to record the channels that the
 * limbs decide, and its other channels are sampled through their easing. Sampled tracks are
 * thinned to the keys where they bend, while switched channels keep their keys as written.
 */
#include "bake/animation/ClipBaker.h"

#include <algorithm>

namespace korvane::bake {
namespace {

constexpr float kSamplesPerSecond = 60;
constexpr int kFewestSamplesOfASpan = 4;
/// A tenth of a millimetre, or a hundredth of a degree.
constexpr float kTolerance = 1e-4f;

// Short spans still get four samples: 0.5 s gives 30, while 0.03 s would give 2 and is raised to
// 4.
int SampleCount(float seconds) { return std::max(CeilToInt(seconds * kSamplesPerSecond), kFewestSamplesOfASpan); }

bool RunsStraight(std::span<const Track::Key> keys) {
    const Track::Key &first = keys.front(), &last = keys.back();
    return std::ranges::all_of(keys, [&](const Track::Key& key) {
        const Vec4 expected = glm::mix(first.value, last.value, InverseLerp(first.time, last.time, key.time));
        return glm::length(expected - key.value) < kTolerance;
    });
}

/// Keeps the keys at which the track bends, with each rotation on the near side of the one before.
void Tidy(Track& track) {
    // Opposite signs mean the same rotation, but a straight mix between them would go the long way
    // round. Signs are therefore aligned before RunsStraight compares the raw values. The list
    // must not be empty.
    std::vector<Track::Key>& keys = track.keys;
    if (track.address.channel == Channel::Rotation) {
        for (size_t i = 1; i < keys.size(); ++i) keys[i].value *= Sign(glm::dot(keys[i - 1].value, keys[i].value));
    }
    std::vector<Track::Key> kept{keys.front()};
    for (size_t start = 0, i = 1; i < keys.size(); ++i) {
        // A key goes if the run from the last kept key to the one after it is still straight. With
        // values 0, 1, 2, 2 at even times, the 1 is dropped and the first 2 is kept, because the
        // run on to the last key bends.
        if (i + 1 < keys.size() && RunsStraight(std::span(keys).subspan(start, i + 2 - start))) continue;
        kept.push_back(keys[start = i]);
    }
    if (kept.size() == 2 && kept[0].value == kept[1].value) kept.pop_back();
    keys = std::move(kept);
}

void SampleEased(Track& track, const KeyedChannel& channel, float length) {
    const auto add = [&](float time, Vec4 value) {
        // Angles are eased first and packed after, so a turn of more than half a circle is
        // followed through its samples.
        track.keys.push_back({time, track.address.channel == Channel::Rotation ? PackRotation(Euler(value)) : value});
    };
    float reached = 0;
    add(0, channel.ValueAt(0));
    for (const ChannelKey& key : channel.Keys()) {
        const float end = std::min(key.time, length);
        // Passes over a key at time 0, which was added above, and any stretch beyond the clip's
        // end.
        if (end <= reached) continue;
        // A step puts two keys at the same time, the old value and then the new, so the jump is
        // not spread over the span.
        if (key.ease == Ease::Step) add(end, channel.ValueAt(reached));
        const int count = key.ease == Ease::Step ? 1 : SampleCount(end - reached);
        for (int i = 1; i <= count; ++i) {
            const float time = i == count ? end : Lerp(reached, end, static_cast<float>(i) / count);
            add(time, channel.ValueAt(time));
        }
        reached = end;
    }
}

Track BakeTrack(const ClipSource& source, const ChannelName& name, const KeyedChannel& channel) {
    Track track{AddressOf(name, channel.Keys().front().origin), source.relative, {}, {}};
    if (!IsSwitched(track.address.channel)) {
        SampleEased(track, channel, source.clip.length);
        Tidy(track);
        return track;
    }
    // A key and its choice share an index, so the two lists must grow together.
    for (const ChannelKey& key : channel.Keys()) {
        track.keys.push_back({key.time, {}});
        track.choices.push_back(key.choice);
    }
    return track;
}

std::vector<Track> BakeSolvedTracks(Posing& posing, float length) {
    std::vector<Track> tracks;
    for (const ChannelName& name : posing.Solved()) tracks.push_back({AddressOf(name, {}), false, {}, {}});
    const int count = SampleCount(length);
    // Both loops walk Solved() in the same order, which ties each track to its channel. Taking
    // count steps gives count + 1 keys, so both ends of the clip are recorded.
    for (int i = 0; i <= count && !tracks.empty(); ++i) {
        const float time = length * i / count;
        posing.MoveTo(time);
        auto track = tracks.begin();
        for (const ChannelName& name : posing.Solved()) track++->keys.push_back({time, posing.ValueOf(name)});
    }
    for (Track& track : tracks) Tidy(track);
    return tracks;
}

}  // namespace

ClipSetData BakeClips(const Node& file, const std::vector<PosedBone>& skeleton) {
    ClipSetData set;
    const Node clips = file["clips"];
    for (const Node::Entry& entry : clips.Entries()) {
        const ClipSource source = ReadClipSource(file, entry.key);
        Posing posing(source, skeleton);
        Clip& clip = set.clips.emplace_back(source.clip);
        clip.tracks = BakeSolvedTracks(posing, clip.length);
        for (const auto& [name, channel] : source.channels) {
            // Reach and bend only steer the solving and get no track. A channel that was solved
            // already has one, and a second would clash with it.
            const bool steersALimb = name.channel == "reach" || name.channel == "bend";
            if (!steersALimb && !posing.Solved().contains(name))
                clip.tracks.push_back(BakeTrack(source, name, channel));
        }
    }
    return set;
}

}  // namespace korvane::bake
