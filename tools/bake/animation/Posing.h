#pragma once

#include <set>

#include "bake/animation/ClipSource.h"

namespace korvane::bake {

struct BonePose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;

    /// The pose that `inner`, given in this one's space, has outside it.
    BonePose operator*(const BonePose& inner) const {
        return {position + rotation * inner.position, rotation * inner.rotation};
    }
    BonePose Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }
};

struct PosedBone {
    std::string name;
    /// Earlier in the list, or -1.
    int parent = -1;
    BonePose local;
};

/// Works out, for any time of a clip, the bones that are given `on` another or that `reach`, and their limbs.
class Posing {
public:
    Posing(const ClipSource& source, std::vector<PosedBone> restPose);

    /// The `at` and `turn` channels that come from here, in place of what the clip wrote.
    const std::set<ChannelName>& Solved() const { return solved; }
    void MoveTo(float newTime);
    /// Of a solved channel, as a track holds it.
    Vec4 ValueOf(const ChannelName& name) const;

private:
    int IndexOf(const std::string& bone, const Node& origin) const;
    const KeyedChannel* ChannelOf(int bone, const char* channel) const;
    BonePose InFigure(int bone) const;
    BonePose SpaceOf(const ChannelKey& key) const;
    Vec3 PointOf(const KeyedChannel& channel) const;
    Quat TurnOf(const KeyedChannel& channel) const;
    void TurnInFigure(int bone, Quat rotation);
    void Place(int bone);
    void Reach(int end, Vec3 goal);

    const ClipSource& source;
    std::vector<PosedBone> rest;
    std::vector<PosedBone> bones;
    /// In the order in which they are worked out.
    std::vector<int> placed;
    std::set<ChannelName> solved;
    float time = 0;
};

}  // namespace korvane::bake
