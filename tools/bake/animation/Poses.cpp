/*
 * Reads poses into keys, sorted by target and channel. `ReadPose` follows names, lists and bases
 * by recursion and lays later keys over earlier ones, while `ReadTarget` and `ReadValue` turn each
 * written channel into a key, guided by the address that `AddressOf` finds. `Mirrored` asks for
 * that address again, with the key's origin for errors, to learn which numbers to flip.
 */
#include "bake/animation/Poses.h"

#include "bake/model/Rig.h"
#include "platform/animation/Property.h"
#include "platform/core/Strings.h"
#include "platform/scene/ComponentType.h"

namespace korvane::bake {
namespace {

constexpr std::pair<std::string_view, Channel> kObjectChannels[] = {
    {"at", Channel::Position},   {"reach", Channel::Position}, {"bend", Channel::Position},
    {"turn", Channel::Rotation}, {"scale", Channel::Scale},    {"active", Channel::Active}};

// Both `y` and `g` give 1, `a` gives 3, and whatever is not one of these single letters gives -1.
int PartNamed(std::string_view name) {
    for (const std::string_view letters : {"xyzw", "rgba"}) {
        if (name.size() == 1 && Contains(letters, name)) return static_cast<int>(letters.find(name));
    }
    return -1;
}

const FieldInfo& FieldAt(const TrackAddress& address) {
    return ComponentType::Require(address.component).RequireField(address.field);
}

/// Reads the value into a spare component, so that it means just what it would in a scene.
void ReadFieldValue(ChannelKey& key, const TrackAddress& address, const Node& value) {
    const FieldInfo& field = FieldAt(address);
    const std::unique_ptr<Component> spare = ComponentType::Require(address.component).make();
    FieldContext context;
    value.Check([&] { field.Set(spare.get(), value.ToJson(), context); });
    // A field without numbers is kept as written. The numbers of others are copied as raw floats
    // and must fit the four in `value`.
    if (address.channel == Channel::Value) {
        key.choice = value.ToJson();
    } else {
        std::memcpy(&key.value, field.locate(spare.get()), NumberCountOf(field) * sizeof(float));
    }
}

ChannelKey ReadValue(const ChannelName& name, const Node& value) {
    ChannelKey key;
    key.origin = value;
    const TrackAddress address = AddressOf(name, value);
    if (address.channel == Channel::Active || address.channel == Channel::Enabled) {
        key.choice = value.As<bool>();
    } else if (address.part >= 0) {
        key.value.x = value.As<float>();
    } else if (!address.component.empty()) {
        ReadFieldValue(key, address, value);
    } else if (address.channel == Channel::Rotation && value.IsNumber()) {
        key.value.y = value.As<float>();
    } else {
        key.value = Vec4(value.As<Vec3>(), 0);
    }
    return key;
}

void ReadTarget(KeyPose& pose, const std::string& target, const Node& channels) {
    // A target with a bare value instead of a map has just its `turn` set.
    if (!channels.IsMap()) {
        pose[{target, "turn"}] = ReadValue({target, "turn"}, channels);
        return;
    }
    // With `reach`, the default is the object's own space, and it then holds for `at` and `turn`
    // of the same target too.
    const std::string space = channels["on"].Or<std::string>(channels["reach"] ? std::string(kSelfTarget) : "");
    for (const auto& [channel, value] : channels.Entries()) {
        if (channel == "on" || channel == "ease") continue;
        ChannelKey& key = pose[{target, channel}] = ReadValue({target, channel}, value);
        if (channel == "at" || channel == "turn" || channel == "reach") key.space = space;
        if (channels["ease"]) key.ease = ReadEase(channels["ease"], {});
    }
}

void Overlay(KeyPose& pose, const KeyPose& above) {
    for (const auto& [name, key] : above) pose[name] = key;
}

}  // namespace

TrackAddress AddressOf(const ChannelName& name, const Node& origin) {
    TrackAddress address;
    if (name.target != kSelfTarget) address.target = name.target;
    for (const auto& [known, channel] : kObjectChannels) {
        // This is set before the comparison so that a match can return at once; for a component's
        // field it is overwritten below.
        address.channel = channel;
        if (name.channel == known) return address;
    }

    const std::vector<std::string> words = Split(name.channel, '.');
    if (words.size() != 2 && words.size() != 3) origin.Fail("there is no channel \"{}\"", name.channel);
    address.component = words[0];
    address.field = words[1];
    origin.Check([&] { ComponentType::Require(address.component); });
    const bool isSwitch = address.field == "enabled";
    // A switch counts as having no numbers, so naming a part of it fails below.
    const int numbers = isSwitch ? 0 : origin.Check([&] { return NumberCountOf(FieldAt(address)); });
    address.channel = isSwitch ? Channel::Enabled : numbers > 0 ? Channel::Numbers : Channel::Value;
    if (words.size() == 3) {
        address.part = PartNamed(words[2]);
        // `Image.color.a` asks for part 3, so the field needs at least four numbers.
        if (address.part < 0 || address.part >= numbers) origin.Fail("{} has no part \"{}\"", address.field, words[2]);
    }
    return address;
}

// What comes later wins: the base under `pose`, then `mirror`, then the targets written here.
// Whole keys are replaced, so nothing of a covered key's ease or space remains.
KeyPose ReadPose(const Node& poses, const Node& pose, int depth) {
    if (depth > kDeepestNesting) pose.Fail("this pose is built on itself");
    if (pose.IsScalar()) {
        if (!poses[pose.Text()]) pose.Fail("there is no pose \"{}\"", pose.Text());
        return ReadPose(poses, poses[pose.Text()], depth + 1);
    }
    KeyPose result;
    if (pose.IsList()) {
        for (const Node& part : pose.Items()) Overlay(result, ReadPose(poses, part, depth + 1));
        return result;
    }
    if (pose["pose"]) result = ReadPose(poses, pose["pose"], depth + 1);
    if (pose["mirror"]) Overlay(result, Mirrored(ReadPose(poses, pose["mirror"], depth + 1)));
    // A pose's own ease overrides the inherited ones but not one written on a target here. So
    // inherited eases are cleared before the targets are read, and the gaps are filled after.
    if (pose["ease"]) {
        for (auto& [name, key] : result) key.ease.reset();
    }
    const Node targets = pose.Without({"pose", "mirror", "ease"});
    for (const auto& [target, channels] : targets.Entries()) ReadTarget(result, target, channels);
    for (auto& [name, key] : result) {
        if (!key.ease && pose["ease"]) key.ease = ReadEase(pose["ease"], {});
    }
    return result;
}

// Reflects across the plane x = 0: the position (1, 2, 3) becomes (-1, 2, 3), and the angles (10,
// 20, 30) become (10, -20, -30). Targets and spaces change sides too, while scales and component
// fields keep their values.
KeyPose Mirrored(const KeyPose& pose) {
    KeyPose image;
    for (auto [name, key] : pose) {
        const Channel channel = AddressOf(name, key.origin).channel;
        if (channel == Channel::Position) key.value.x *= -1;
        if (channel == Channel::Rotation) key.value *= Vec4(1, -1, -1, 1);
        key.space = OtherSide(key.space);
        image[{OtherSide(name.target), name.channel}] = key;
    }
    return image;
}

}  // namespace korvane::bake
