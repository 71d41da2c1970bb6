/*
 * Reads a clip description into channels of keys in seconds, with layers, mirrored repeats and
 * events worked out. Read first takes in the clips and poses that the description lies over,
 * through ReadUnderlay, which calls Read again for clips. Inherited channels are held at a length
 * of one until the final length is known, then stretched, and the clip's own keys are laid over
 * them. Loops are closed last, and only for the clip that was asked for.
 */
#include "bake/animation/ClipSource.h"

#include <algorithm>

#include "platform/core/Strings.h"
#include "platform/scene/Action.h"
#include "platform/scene/ComponentType.h"

namespace korvane::bake {
namespace {

constexpr std::pair<std::string_view, WrapMode> kWrapModes[] = {
    {"once", WrapMode::Once}, {"clamp", WrapMode::Clamp}, {"loop", WrapMode::Loop}, {"pingPong", WrapMode::PingPong}};

WrapMode ReadWrap(const Node& name) {
    for (const auto& [known, wrap] : kWrapModes) {
        if (name.Text() == known) return wrap;
    }
    name.Fail("expected once, clamp, loop or pingPong");
}

float TimeOf(const Node::Entry& entry) {
    const std::optional<float> time = ParseFloat(entry.key);
    if (!time || *time < 0) entry.value.Fail("expected a time in seconds, not \"{}\"", entry.key);
    return *time;
}

ClipEvent ReadEvent(float time, const Node& call) {
    const std::vector<std::string> words = call.Check([&] { return SplitWords(call.Text()); });
    // "Door.Open 2" gives Door, Open and one argument; an empty text ends in the same error as a
    // missing dot.
    const std::vector<std::string> name = Split(words.empty() ? "" : words[0], '.');
    if (name.size() != 2) call.Fail("expected Component.Operation");
    ClipEvent event{time, name[0], name[1], {}};
    for (size_t i = 1; i < words.size(); ++i) event.arguments.push_back(ValueOfWord(words[i]));
    FieldContext context;
    // The result of binding is not kept. It is a trial, so that a call which does not fit its
    // operation fails the bake.
    call.Check([&] { ComponentType::Require(name[0]).RequireOperation(name[1]).Bind(event.arguments, context); });
    return event;
}

/// The latest time among a clip's own keys and events.
float LastTimeOf(const Node& description) {
    float last = 0;
    for (const Node& timeline : {description["keys"], description["events"]}) {
        for (const Node::Entry& entry : timeline.Entries()) last = std::max(last, TimeOf(entry));
    }
    return last;
}

void SetKeys(std::map<ChannelName, KeyedChannel>& channels, const KeyPose& pose, float time, Ease ease) {
    // Each key is a copy, so the pose stays as it was and can be mirrored afterwards. An ease on
    // the key itself wins over the clip's.
    for (auto [name, key] : pose) {
        key.time = time;
        key.ease = key.ease.value_or(ease);
        channels[name].Set(key);
    }
}

ClipSource Read(const Node& file, const Node& description, int depth);

/// The poses and clips of `over`, as one clip with the timing of the last clip among them.
ClipSource ReadUnderlay(const Node& file, const Node& over, int depth) {
    ClipSource result;
    if (!over) return result;
    for (const Node& item : over.OneOrMany()) {
        ClipSource layer;
        // A name that is both a pose and a clip counts as the pose.
        if (item.IsScalar() && !file["poses"][item.Text()] && file["clips"][item.Text()]) {
            layer = Read(file, file["clips"][item.Text()], depth + 1);
            result.clip = layer.clip;
            // Brings the layer's keys into 0 to 1, so that layers of different lengths line up. A
            // clip of no length can only have keys at 0, and dividing by its length must be
            // avoided.
            if (layer.clip.length > 0) {
                for (auto& [name, channel] : layer.channels) channel.Stretch(1 / layer.clip.length);
            }
        } else {
            SetKeys(layer.channels, ReadPose(file["poses"], item), 0, Ease::Smooth);
        }
        // A later layer replaces a channel whole; the keys of two layers are not mixed.
        for (const auto& [name, channel] : layer.channels) result.channels[name] = channel;
    }
    return result;
}

void ReadKeys(ClipSource& source, const Node& file, const Node& description) {
    const Ease ease = ReadEase(description["ease"], Ease::Smooth);
    const float length = source.clip.length;
    const bool alternate = description["alternate"].Or(false);
    if (alternate && !description["length"]) description.Fail("a clip that alternates needs a length");

    // Gathered apart from the inherited channels, so a channel keyed here replaces the one below
    // it with all its keys.
    std::map<ChannelName, KeyedChannel> own;
    for (const Node::Entry& entry : description["keys"].Entries()) {
        const float time = TimeOf(entry);
        const KeyPose pose = ReadPose(file["poses"], entry.value);
        SetKeys(own, pose, time, ease);
        // In a clip of 1 s, a key at 0.2 is repeated mirrored at 0.7, and one at 0.7 wraps round
        // to 0.2.
        if (alternate) SetKeys(own, Mirrored(pose), Repeat(time + length / 2, length), ease);
    }
    for (const auto& [name, channel] : own) source.channels[name] = channel;
}

ClipSource Read(const Node& file, const Node& description, int depth) {
    if (depth > kDeepestNesting) description.Fail("this clip lies over itself");
    description.AllowOnly({"length", "wrap", "ease", "relative", "over", "alternate", "groundSpeed", "keys", "events"});

    ClipSource source = ReadUnderlay(file, description["over"], depth);
    Clip& clip = source.clip;
    // The distance covered in one pass must be taken before the length changes. At speed 2 over 1
    // s it is 2, so a clip cut to 0.5 s gets speed 4.
    const float stride = clip.groundSpeed * clip.length;
    const float lastTime = LastTimeOf(description);
    // Without a length of its own, the clip lasts as long as the one it lies over or until its
    // last key or event, whichever is later.
    clip.length = description["length"].Or(std::max(clip.length, lastTime));
    if (clip.length < lastTime) description["length"].Fail("the clip ends before its last key or event");
    clip.groundSpeed = description["groundSpeed"].Or(stride > 0 ? stride / clip.length : 0);
    if (description["wrap"]) clip.wrap = ReadWrap(description["wrap"]);
    source.relative = description["relative"].Or(false);

    // Must run before ReadKeys: inherited keys lie in 0 to 1, while the clip's own are already in
    // seconds.
    for (auto& [name, channel] : source.channels) channel.Stretch(clip.length);
    ReadKeys(source, file, description);
    // The wrap mode carries over from the clip below, but its events do not; only those written
    // here remain.
    clip.events.clear();
    for (const Node::Entry& entry : description["events"].Entries()) {
        for (const Node& call : entry.value.OneOrMany()) clip.events.push_back(ReadEvent(TimeOf(entry), call));
    }
    return source;
}

}  // namespace

ClipSource ReadClipSource(const Node& file, const std::string& name) {
    ClipSource source = Read(file, file["clips"][name], 0);
    source.clip.name = name;
    // Done here and not in Read, so that clips used as layers are not closed at their own length.
    if (source.clip.wrap == WrapMode::Loop) {
        for (auto& [channelName, channel] : source.channels) channel.CloseLoop(source.clip.length);
    }
    return source;
}

}  // namespace korvane::bake
