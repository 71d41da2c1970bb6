/*
 * Saves a set of clips as bytes, loads it again, and samples a track's keys at a given time. The
 * layout is only an order of values: each Write function here has a Read function that must take
 * the same fields in the same order, so a change to one needs the same change in the other.
 * ReadTrack refuses a track without keys, and sampling counts on that.
 */
#include "platform/animation/Clip.h"

#include <algorithm>

#include "platform/core/Bytes.h"

namespace korvane {
namespace {

void WriteValues(ByteWriter& out, const std::vector<Json>& values) {
    out.Write(static_cast<uint32_t>(values.size()));
    for (const Json& value : values) out.Write(value.dump());
}

// Each value travels as a JSON text of its own, and parsing throws when that text is malformed.
std::vector<Json> ReadValues(ByteReader& in) {
    std::vector<Json> values(in.ReadCount());
    for (Json& value : values) value = Json::parse(in.Read<std::string>());
    return values;
}

void WriteTrack(ByteWriter& out, const Track& track) {
    out.Write(track.address.target);
    out.Write(track.address.channel);
    out.Write(track.address.component);
    out.Write(track.address.field);
    out.Write(track.address.part);
    out.Write(track.relative);
    out.Write(track.keys);
    WriteValues(out, track.choices);
}

void ReadTrack(ByteReader& in, Track& track) {
    in.Read(track.address.target);
    in.Read(track.address.channel);
    in.Read(track.address.component);
    in.Read(track.address.field);
    in.Read(track.address.part);
    in.Read(track.relative);
    in.Read(track.keys);
    track.choices = ReadValues(in);
    // `Sample` reads a key without asking whether there is one, and the mixer looks up a choice by
    // its key's index, so both lists must fit before a track is let in.
    if (track.keys.empty() || (IsSwitched(track.address.channel) && track.choices.size() != track.keys.size())) {
        throw Fault("a track is damaged");
    }
}

void WriteClip(ByteWriter& out, const Clip& clip) {
    out.Write(clip.name);
    out.Write(clip.length);
    out.Write(clip.wrap);
    out.Write(clip.groundSpeed);
    out.Write(static_cast<uint32_t>(clip.tracks.size()));
    for (const Track& track : clip.tracks) WriteTrack(out, track);
    out.Write(static_cast<uint32_t>(clip.events.size()));
    for (const ClipEvent& event : clip.events) {
        out.Write(event.time);
        out.Write(event.component);
        out.Write(event.operation);
        WriteValues(out, event.arguments);
    }
}

void ReadClip(ByteReader& in, Clip& clip) {
    in.Read(clip.name);
    in.Read(clip.length);
    in.Read(clip.wrap);
    in.Read(clip.groundSpeed);
    clip.tracks.resize(in.ReadCount());
    for (Track& track : clip.tracks) ReadTrack(in, track);
    clip.events.resize(in.ReadCount());
    for (ClipEvent& event : clip.events) {
        in.Read(event.time);
        in.Read(event.component);
        in.Read(event.operation);
        event.arguments = ReadValues(in);
    }
}

}  // namespace

size_t Track::KeyAt(float time) const {
    // Finds the first key later than `time` and steps back by one. With keys at 0, 1, 1 and 2,
    // time 1 gives index 2, the second of the pair, so a jump has already happened at its own
    // time.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return after == keys.begin() ? 0 : after - keys.begin() - 1;
}

Vec4 Track::Sample(float time) const {
    const size_t index = KeyAt(time);
    const Key& from = keys[index];
    // Holds the first value before the first key and the last value after the last. Past this line
    // the next key is later than `time`, so the division below cannot be by zero, even where keys
    // share a time.
    if (time <= from.time || index + 1 == keys.size()) return from.value;
    const Key& to = keys[index + 1];
    // From value 10 at 1 s to 20 at 3 s, time 1.5 gives a share of 0.25 and so 12.5. A rotation
    // mixed like this loses its unit length, which `Property::Write` restores.
    return glm::mix(from.value, to.value, (time - from.time) / (to.time - from.time));
}

ClipSetData ClipSetData::Load(std::string_view bytes) {
    ByteReader in(bytes);
    ClipSetData set;
    set.clips.resize(in.ReadCount());
    for (Clip& clip : set.clips) ReadClip(in, clip);
    return set;
}

std::string ClipSetData::Save() const {
    ByteWriter out;
    out.Write(static_cast<uint32_t>(clips.size()));
    for (const Clip& clip : clips) WriteClip(out, clip);
    return out.bytes;
}

const Clip* ClipSetData::Find(std::string_view name) const {
    // Of clips that share a name, the first is found. The pointer leads into `clips`, so it lasts
    // only until that vector changes.
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

const Clip& ClipSetData::Require(std::string_view name) const {
    const Clip* clip = Find(name);
    if (!clip) throw Fault("there is no clip \"{}\"", name);
    return *clip;
}

}  // namespace korvane
