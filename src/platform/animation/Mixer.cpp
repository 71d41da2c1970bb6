/*
 * Blends layers of clips into slots, one for each address found, and writes the outcome to the
 * scene. Within a layer the weighted samples are summed, and `EndLayer` lays that sum over the
 * value from beneath; `Apply` writes the slots and sets them back to rest for the next round. The
 * maps hold pointers to slots, which stay good because a deque does not move its elements when it
 * grows at the end. Bindings are kept by clip alone, so a mixer must keep to one root.
 */
#include "platform/animation/Mixer.h"

namespace korvane {
namespace {

/// In a cross-fade, a switched channel follows the clip that has at least this weight.
constexpr float kSwitchingWeight = 0.5f;

Vec4 Offset(Channel channel, Vec4 beneath, Vec4 offset) {
    if (channel == Channel::Rotation) return PackRotation(UnpackRotation(beneath) * UnpackRotation(offset));
    return channel == Channel::Scale ? beneath * offset : beneath + offset;
}

}  // namespace

Mixer::Slot::Slot(Property found) : property(found) {
    // Rest is whatever the property holds when a clip first names it, so that must be read before
    // anything is written.
    if (IsSwitched(property.Kind())) {
        restChoice = property.ReadChoice();
    } else {
        value = rest = property.Read();
    }
}

void Mixer::Slot::Add(const Track& track, float time, float share) {
    const Channel channel = property.Kind();
    if (IsSwitched(channel)) {
        // At exactly half each, the clip added later wins, which is the current one. If none
        // reaches half, the choice of the layer beneath stands.
        if (share >= kSwitchingWeight) choice = &track.choices[track.KeyAt(time)];
        return;
    }
    Vec4 sample = track.Sample(time);
    if (track.relative) sample = Offset(channel, value, sample);
    // A quaternion and its negative are the same rotation but would cancel out in a sum, so each
    // sample is flipped to the side of what it joins.
    if (channel == Channel::Rotation && glm::dot(sample, layerWeight > 0 ? layerSum : value) < 0) sample = -sample;
    layerSum += sample * share;
    layerWeight += share;
}

void Mixer::Slot::EndLayer() {
    if (layerWeight == 0) return;
    // Where not all of a layer's clips have this track, the rest shows through: a sample of 8 at
    // weight 0.25 over 4 gives 2 + 4 * 0.75 = 5.
    value = layerSum + value * (1 - layerWeight);
    layerSum = Vec4(0);
    layerWeight = 0;
    driven = true;
}

const std::vector<Mixer::Slot*>& Mixer::Bind(SceneObject& root, const Clip& clip) {
    if (const auto known = bindings.find(&clip); known != bindings.end()) return known->second;
    std::vector<Slot*> binding;
    for (const Track& track : clip.tracks) {
        Slot*& slot = slotsByAddress[track.address];
        if (!slot) {
            if (const auto property = Property::Find(root, track.address)) slot = &slots.emplace_back(*property);
        }
        // A null goes in too, to keep the binding in step with the clip's tracks, which `Add`
        // walks by the same index.
        binding.push_back(slot);
    }
    return bindings[&clip] = std::move(binding);
}

void Mixer::Add(SceneObject& root, const Blend& layer) {
    bool added = false;
    for (const auto& playback : layer.Playbacks()) {
        if (!playback->clip || playback->weight <= 0) continue;
        const std::vector<Slot*>& binding = Bind(root, *playback->clip);
        const float time = playback->TimeInClip();
        for (size_t i = 0; i < binding.size(); ++i) {
            if (binding[i]) binding[i]->Add(playback->clip->tracks[i], time, playback->weight);
        }
        added = true;
    }
    if (!added) return;
    for (Slot& slot : slots) slot.EndLayer();
}

void Mixer::Apply() {
    for (Slot& slot : slots) {
        // A slot that has just ceased to be driven still holds its rest value, and is written this
        // once more to restore it.
        if (slot.driven || slot.wasDriven) slot.property.Write(slot.value);
        slot.wasDriven = std::exchange(slot.driven, false);
        slot.value = slot.rest;

        const Json* choice = std::exchange(slot.choice, nullptr);
        // Compares addresses, so a choice is written only when another key takes over, and the
        // rest choice once when none is left.
        if (choice != std::exchange(slot.writtenChoice, choice))
            slot.property.WriteChoice(choice ? *choice : slot.restChoice);
    }
}

}  // namespace korvane
