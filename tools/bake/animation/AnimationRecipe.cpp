/*
 * Bakes one animation file into a clip set, a state machine or both. BakeAnimation loads the file
 * with what it extends, bakes the clips in memory, writes them only if they are the file's own,
 * and builds the machine from them if there is an animator. The clip sets that the machine uses
 * are declared as needed.
 */
#include "bake/animation/ClipBaker.h"
#include "bake/animation/MachineBaker.h"
#include "bake/core/Job.h"
#include "bake/core/Recipe.h"
#include "bake/model/Rig.h"

namespace korvane::bake {
namespace {

struct AnimationFile {
    /// With all that it inherits.
    Node document;
    /// The file whose clips it has: its own name, unless it only adds an animator to another's.
    std::string clipOwner;
};

// Follows extends by recursion and merges on the way back; the depth limit turns a circle into an
// error at the node that asked.
AnimationFile LoadFile(Job& job, const std::string& name, const Node& askedBy, int depth = 0) {
    if (depth > kDeepestNesting) askedBy.Fail("this file extends itself");
    const Node own = job.Load("animations/" + name + ".yaml", askedBy).Applied({});
    own.AllowOnly({"extends", "skeleton", "poses", "clips", "animator"});
    if (!own["extends"]) return {own, name};

    const AnimationFile base = LoadFile(job, own["extends"].Text(), own["extends"], depth + 1);
    Node document = base.document.MergedWith(own);
    // The merge above takes a whole list from the extending file, so lists that both have are
    // merged again by entry: with walk and run in the base and run here, walk stays and run is
    // replaced.
    for (const char* list : {"poses", "clips", "animator"}) {
        if (!own[list].IsMap() || !base.document[list].IsMap()) continue;
        document = document.MergedWith(Node::MapOf({{list, base.document[list].MergedWith(own[list])}}, own));
    }
    return {document, own["poses"] || own["clips"] ? name : base.clipOwner};
}

std::vector<PosedBone> LoadSkeleton(Job& job, const Node& model) {
    if (!model) return {};
    const Rig rig = ReadRig(LoadModelSource(job, model));
    std::vector<PosedBone> skeleton;
    // Each bone is added at its own index, so the parent indices of the rig stay right.
    for (int i = 0; i < std::ssize(rig.bones); ++i) {
        const RigBone bone = rig.Local(i);
        skeleton.push_back({bone.name, rig.bones[i].parent, {bone.position, bone.rotation}});
    }
    return skeleton;
}

void BakeAnimation(Job& job) {
    const auto [document, clipOwner] = LoadFile(job, job.Name(), {});
    // Baked even when another file owns the clips, because the machine below is built from them.
    const ClipSet clips(
        std::make_shared<const ClipSetData>(BakeClips(document, LoadSkeleton(job, document["skeleton"]))), clipOwner);
    if (clipOwner == job.Name()) job.Write(ClipSet::PathOf(clipOwner), clips->Save());

    const Node animator = document["animator"];
    if (!animator) return;
    const StateMachineData machine = BakeMachine(animator, clips);
    for (const ClipSet& variant : machine.variants) job.Need(ClipSet::PathOf(variant.Name()), animator);
    job.Write(StateMachine::PathOf(job.Name()), machine.Save());
}

}  // namespace

// Clips name fields and operations, so any new code may matter.
KORVANE_RECIPE({.name = "animation", .stage = Stage::Assets, .folder = "animations", .code = {}, .run = BakeAnimation});

}  // namespace korvane::bake
