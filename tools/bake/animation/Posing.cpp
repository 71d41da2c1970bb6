/*
 * Works out a skeleton at one time of a clip: it starts from the rest pose, lays the written keys
 * over it, then places the bones whose keys are given in another space or reach for a goal. The
 * constructor settles which bones need this, in what order, and which channels the result
 * replaces. `MoveTo` must come before `ValueOf`, which reads the bones as that call left them. The
 * clip source is held by reference and must outlive the object.
 */
#include "bake/animation/Posing.h"

#include <algorithm>

namespace korvane::bake {
namespace {

/// A limb never locks straight, where the slightest move of its end would make its joint snap.
constexpr float kFullStretch = 0.999f;

struct Limb {
    Vec3 root, joint, end;

    // A straight limb has no plane to fold in, so its hinge has no direction.
    Vec3 Hinge() const { return Normalized(Cross(joint - root, end - joint)); }
    Quat Upper() const { return LookRotation(joint - root, Hinge()); }
    Quat Lower() const { return LookRotation(end - joint, Hinge()); }
    /// Where the joint points.
    Vec3 Bend() const { return Normalized(ProjectOnPlane(joint - root, Normalized(end - root))); }
};

/// The same two bones, from `root` as near to `goal` as they reach.
Limb Fold(const Limb& limb, Vec3 root, Vec3 goal, Vec3 bend) {
    const float upper = Distance(limb.root, limb.joint), lower = Distance(limb.joint, limb.end);
    // Keeps the limb from lying quite flat, stretched or folded, and `span` above zero for the
    // division below. Bones of 3 and 4 can span from 1.001 to 6.993.
    const float span =
        Clamp(Distance(root, goal), std::abs(upper - lower) + (1 - kFullStretch), (upper + lower) * kFullStretch);
    const Vec3 along = Normalized(goal - root);
    // `foot` is how far along the line to the goal the joint lies, and `height` how far off that
    // line. Bones of 3 and 4 that span 5 give 1.8 and 2.4. The `max` keeps rounding from handing
    // `sqrt` a negative number.
    const float foot = (span * span + upper * upper - lower * lower) / (2 * span);
    const float height = std::sqrt(std::max(upper * upper - foot * foot, 0.f));
    return {root, root + along * foot + Normalized(ProjectOnPlane(bend, along)) * height, root + along * span};
}

// Multiplies up through the parents into the figure's space. The parent -1 gives a pose that
// changes nothing and ends the recursion.
BonePose PoseAmong(const std::vector<PosedBone>& bones, int bone) {
    return bone < 0 ? BonePose{} : PoseAmong(bones, bones[bone].parent) * bones[bone].local;
}

}  // namespace

Posing::Posing(const ClipSource& clipSource, std::vector<PosedBone> restPose)
    : source(clipSource), rest(std::move(restPose)) {
    std::set<std::pair<bool, int>> order;  // limbs last, for they reach for what has been placed
    for (const auto& [name, channel] : source.channels) {
        for (const ChannelKey& key : channel.Keys()) {
            if (key.space.empty()) continue;
            if (source.relative) key.origin.Fail("a relative clip cannot use `on` or `reach`");
            // The index is not used; the call makes an unknown name fail here, before any time is
            // worked out.
            if (key.space != kSelfTarget) IndexOf(key.space, key.origin);
            const int bone = IndexOf(name.target, key.origin);
            const bool reaches = ChannelOf(bone, "reach");
            // A bone comes up once for each such key, and the set drops the repeats. Within each
            // group the lower index goes first, so parents precede their children.
            order.emplace(reaches, bone);
            if (ChannelOf(bone, "at")) solved.insert({name.target, "at"});
            if (ChannelOf(bone, "turn")) solved.insert({name.target, "turn"});
            if (!reaches) continue;
            const int joint = rest[bone].parent;
            if (joint < 0 || rest[joint].parent < 0)
                key.origin.Fail("{} needs two bones above it to reach", name.target);
            // Reaching turns the two bones above, so their `turn` comes from here even if the clip
            // has no such channel.
            solved.insert({{rest[joint].name, "turn"}, {rest[rest[joint].parent].name, "turn"}});
        }
    }
    for (const auto& [reaches, bone] : order) placed.push_back(bone);
}

int Posing::IndexOf(const std::string& bone, const Node& origin) const {
    const auto found = std::ranges::find(rest, bone, &PosedBone::name);
    if (found == rest.end()) origin.Fail("the file's `skeleton` has no bone \"{}\"", bone);
    return static_cast<int>(found - rest.begin());
}

const KeyedChannel* Posing::ChannelOf(int bone, const char* channel) const {
    const auto found = source.channels.find({rest[bone].name, channel});
    return found == source.channels.end() ? nullptr : &found->second;
}

BonePose Posing::InFigure(int bone) const { return PoseAmong(bones, bone); }

BonePose Posing::SpaceOf(const ChannelKey& key) const {
    return key.space.empty() || key.space == kSelfTarget ? BonePose{} : InFigure(IndexOf(key.space, key.origin));
}

Vec3 Posing::PointOf(const KeyedChannel& channel) const {
    const auto [from, to, share] = channel.SpanAt(time);
    const auto point = [this](const ChannelKey& key, Vec3 value) { return (SpaceOf(key) * BonePose{value}).position; };
    // Within one space the channel follows its own course, splines included. Otherwise each end is
    // carried into the figure through its own space, as that stands now, and the two points are
    // blended.
    if (from.space == to.space) return point(from, channel.ValueAt(time));
    return Lerp(point(from, from.value), point(to, to.value), share);
}

Quat Posing::TurnOf(const KeyedChannel& channel) const {
    const auto [from, to, share] = channel.SpanAt(time);
    const auto turn = [this](const ChannelKey& key, Vec3 angles) { return SpaceOf(key).rotation * Euler(angles); };
    if (from.space == to.space) return turn(from, channel.ValueAt(time));
    return Slerp(turn(from, from.value), turn(to, to.value), share);
}

// The local rotation is worked out against the parent as it stands, so the parent must have been
// turned already.
void Posing::TurnInFigure(int bone, Quat rotation) {
    bones[bone].local.rotation = Inverse(InFigure(bones[bone].parent).rotation) * rotation;
}

void Posing::MoveTo(float newTime) {
    time = newTime;
    // Starting over from the rest pose makes the result depend on `newTime` alone, so times may
    // come in any order.
    bones = rest;
    for (int bone = 0; bone < std::ssize(bones); ++bone) {
        if (const KeyedChannel* at = ChannelOf(bone, "at")) bones[bone].local.position = at->ValueAt(time);
        if (const KeyedChannel* turn = ChannelOf(bone, "turn")) bones[bone].local.rotation = Euler(turn->ValueAt(time));
    }
    // This waits until all bones have their written values, because a placed bone may depend on
    // one that comes later in the list.
    for (const int bone : placed) Place(bone);
}

// `Reach` goes first because it turns the two bones above this one, and `at` and `turn` must be
// converted against the parent as it is after that.
void Posing::Place(int bone) {
    if (const KeyedChannel* reach = ChannelOf(bone, "reach")) Reach(bone, PointOf(*reach));
    if (const KeyedChannel* at = ChannelOf(bone, "at")) {
        bones[bone].local.position = (InFigure(bones[bone].parent).Inverted() * BonePose{PointOf(*at)}).position;
    }
    if (const KeyedChannel* turn = ChannelOf(bone, "turn")) TurnInFigure(bone, TurnOf(*turn));
}

void Posing::Reach(int end, Vec3 goal) {
    const int joint = rest[end].parent, root = rest[joint].parent;
    const Limb atRest{PoseAmong(rest, root).position, PoseAmong(rest, joint).position, PoseAmong(rest, end).position};
    // This is needed even where `bend` is given, because the resting hinge used below also
    // requires a limb that is not straight.
    if (atRest.Bend() == kZero) {
        ChannelOf(end, "reach")
            ->Keys()
            .front()
            .origin.Fail("{} must rest slightly bent, to show how it folds", rest[joint].name);
    }
    const KeyedChannel* bend = ChannelOf(end, "bend");
    const Limb limb = Fold(atRest, InFigure(root).position, goal, bend ? Vec3(bend->ValueAt(time)) : atRest.Bend());
    // The turn that takes the resting limb to the folded one is applied to the bone's resting
    // rotation, so a bone's own axes need not point along the limb. The upper bone goes first,
    // since the joint's local rotation depends on it.
    TurnInFigure(root, limb.Upper() * Inverse(atRest.Upper()) * PoseAmong(rest, root).rotation);
    TurnInFigure(joint, limb.Lower() * Inverse(atRest.Lower()) * PoseAmong(rest, joint).rotation);
}

Vec4 Posing::ValueOf(const ChannelName& name) const {
    const BonePose& local = bones[IndexOf(name.target, {})].local;
    return name.channel == "at" ? Vec4(local.position, 0) : PackRotation(local.rotation);
}

}  // namespace korvane::bake
