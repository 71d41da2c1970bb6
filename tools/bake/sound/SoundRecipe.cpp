/*
 * Bakes a file of sound descriptions into sounds for the game. A file with layers at its top is
 * one sound, named after the file; otherwise each entry is a sound of its own. Each variant is
 * synthesised from the same design with a different seed.
 */
#include "bake/core/Job.h"
#include "bake/core/Recipe.h"
#include "bake/sound/SoundReader.h"
#include "bake/sound/Synthesiser.h"
#include "platform/audio/Sound.h"
#include "platform/core/Bytes.h"
#include "platform/core/Hash.h"
#include "platform/core/Strings.h"

namespace korvane::bake {
namespace {

Node FindPatch(Job& job, const Node& use) {
    const std::vector<std::string> parts = Split(use.Text(), '/');
    // A use of birds/chirp loads birds.yaml and takes its chirp entry. A text without exactly one
    // slash ends in the same error as an unknown patch.
    const Node patch = parts.size() == 2 ? job.Load("sounds/_patches/" + parts[0] + ".yaml", use)[parts[1]] : Node();
    if (!patch) use.Fail("there is no patch {}", use.Text());
    return patch;
}

void BakeSound(Job& job, const std::string& name, const Node& sound) {
    const SoundDesign design = ReadSoundDesign(sound, [&](const Node& use) { return FindPatch(job, use); });
    for (int variant = 1; variant <= sound["variants"].Or(1); ++variant) {
        // Numbers start at 1 and are added whenever variants is written, even for a single one.
        const std::string fullName = sound["variants"] ? name + std::to_string(variant) : name;
        // Seeding from the name gives the same noise on every bake and a different one for each
        // variant.
        const uint32_t seed = ByteReader(Sha1(fullName)).Read<uint32_t>();
        const SoundData data{design.rate, design.channels, Synthesise(design, seed)};
        if (data.samples.empty()) sound.Fail("{} is silent: no layer has a length or a decay", fullName);
        job.Write(Sound::PathOf(fullName), data.SaveForGame());
    }
}

void BakeSoundFile(Job& job) {
    const Node file = job.Load(job.Source());
    if (file["layers"]) return BakeSound(job, job.Name(), file);
    for (const auto& [name, sound] : file.Entries()) BakeSound(job, job.Name() + "/" + name, sound);
}

KORVANE_RECIPE({.name = "sound",
                .stage = Stage::Assets,
                .folder = "sounds",
                .code = {"tools/bake/sound", "src/platform/audio/Sound.cpp"},
                .run = BakeSoundFile});

}  // namespace
}  // namespace korvane::bake
