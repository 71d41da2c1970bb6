/*
 * Builds a model's skeleton by reading the layers in order and passing each bone, and its mirror
 * image if it has one, to AddBone. Positions and turns are read in the model's space, and Local
 * works out how a bone stands to its parent. Parents are indices into the list, so the order of
 * the list has to hold.
 */
#include "bake/model/Rig.h"

#include "bake/model/Values.h"
#include "platform/core/Strings.h"

namespace korvane::bake {
namespace {

void AddBone(Rig& rig, RigBone bone, const std::string& parent, const Node& origin) {
    if (!parent.empty()) {
        if (!rig.Find(parent)) origin.Fail("there is no bone \"{}\" before this one", parent);
        bone.parent = *rig.Find(parent);
    }
    // A bone that is named again is replaced where it stands, so the indices its children hold
    // stay right. Its new parent must have a smaller index, which also rules out loops and the
    // bone itself.
    const std::optional<int> known = rig.Find(bone.name);
    if (known && bone.parent >= *known) origin.Fail("a bone's parent must come before it");
    (known ? rig.bones[*known] : rig.bones.emplace_back()) = std::move(bone);
}

}  // namespace

std::optional<int> Rig::Find(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &RigBone::name);
    return found == bones.end() ? std::nullopt : std::optional<int>(found - bones.begin());
}

const RigBone& Rig::Require(const Node& name) const {
    const std::optional<int> found = Find(name.Text());
    if (!found) name.Fail("there is no bone \"{}\"", name.Text());
    return bones[*found];
}

RigBone Rig::Local(int bone) const {
    RigBone local = bones[bone];
    if (local.parent < 0) return local;
    const RigBone& parent = bones[local.parent];
    // Takes the parent's turn out of the offset. With an unturned parent at (0, 1, 0), a bone at
    // (0, 3, 0) comes out at (0, 2, 0).
    local.position = Inverse(parent.rotation) * (local.position - parent.position);
    local.rotation = Inverse(parent.rotation) * local.rotation;
    return local;
}

Rig ReadRig(const ModelSource& source) {
    Rig rig;
    for (const ModelLayer& layer : source.layers) {
        const Node bones = layer.body["bones"];
        for (const auto& [name, bone] : bones.Entries()) {
            bone.AllowOnly({"parent", "at", "turn", "mirror"});
            const std::string parent = bone["parent"] ? bone["parent"].Text() : "";
            const Vec3 at = ReadTriple(bone["at"], kZero), turn = ReadTurn(bone["turn"]);
            AddBone(rig, {name, -1, at, Euler(turn)}, parent, bone);
            if (!bone["mirror"]) continue;
            if (ReadAxis(bone["mirror"], 0) != 0 || OtherSide(name) == name) {
                bone.Fail("only a bone named for a side can be mirrored, and only in x");
            }
            // A mirror in x negates x, yaw and roll but keeps pitch. LeftHand at (0.5, 1, 0)
            // turned (10, 20, 30) gives RightHand at (-0.5, 1, 0) turned (10, -20, -30). A parent
            // in the middle serves both sides; one named for a side needs its twin first.
            AddBone(rig, {OtherSide(name), -1, at * Vec3(-1, 1, 1), Euler(turn * Vec3(1, -1, -1))}, OtherSide(parent),
                    bone);
        }
    }
    return rig;
}

std::string OtherSide(const std::string& bone) {
    constexpr std::pair<const char*, const char*> kSides[] = {{"Left", "Right"}, {"_L_", "_R_"}};
    for (const auto& [left, right] : kSides) {
        if (Contains(bone, left)) return Replace(bone, left, right);
        if (Contains(bone, right)) return Replace(bone, right, left);
    }
    return bone;
}

}  // namespace korvane::bake
