#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/geometry/Bullet.h"

namespace korvane {

class Solid;

/// Collects what touches what during a step, and tells both sides what began, lasts and ended.
class Touches {
public:
    /// `normal` is that of the second's surface, and `impulse` what it gave the first along it.
    void NoteContact(const Solid& first, const Solid& second, const btVector3& point, const btVector3& normal,
                     float impulse);
    void NoteOverlap(const Solid& trigger, const Solid& other);

    /// Ends the step.
    void Announce();

private:
    enum class Stage { Enter, Stay, Exit };

    /// As the first of the two feels it.
    struct Touch {
        Ref<Collider> first;
        Ref<Collider> second;
        std::vector<ContactPoint> points;  ///< none for a trigger
        Vec3 relativeVelocity{};
        Vec3 impulse{};
    };
    /// The serials of the two, the lower first.
    using Key = std::pair<uint32_t, uint32_t>;

    Touch& Find(const Solid& one, const Solid& other);
    static void Tell(const Key& key, const Touch& touch, Stage stage);
    static void TellSide(const Touch& touch, bool firstSide, Stage stage);

    std::map<Key, Touch> previous;
    std::map<Key, Touch> current;
};

}  // namespace korvane
