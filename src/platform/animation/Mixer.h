#pragma once

#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/animation/Playback.h"
#include "platform/animation/Property.h"

namespace korvane {

/// Turns layers of playing clips into the pose of one tree of objects: `Add` each layer from the bottom up, then
/// `Apply`. The clips must outlive it.
class Mixer {
public:
    void Add(SceneObject& root, const Blend& layer);
    /// Writes what the layers name, and returns to rest what they named last time and no longer do.
    void Apply();

private:
    struct Slot {
        explicit Slot(Property property);
        void Add(const Track& track, float time, float share);
        void EndLayer();

        Property property;
        Vec4 rest{0};
        /// The result of the layers so far.
        Vec4 value{0};
        Vec4 layerSum{0};
        float layerWeight = 0;
        bool driven = false;
        bool wasDriven = false;

        Json restChoice;
        const Json* choice = nullptr;
        const Json* writtenChoice = nullptr;
    };

    /// The slot of each of a clip's tracks; null where the target is missing.
    const std::vector<Slot*>& Bind(SceneObject& root, const Clip& clip);

    std::deque<Slot> slots;
    std::map<TrackAddress, Slot*> slotsByAddress;
    std::unordered_map<const Clip*, std::vector<Slot*>> bindings;
};

}  // namespace korvane
