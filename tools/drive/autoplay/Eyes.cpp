/*
 * Builds two lists for the autoplayer from the live scene: marks that a shot from the camera would
 * meet, and errands worth walking to. Nothing is kept between calls, so each call searches the
 * scene again. A mark has to pass a line cast from the eye, while an errand needs no line of
 * sight. The set pieces come from the functions in Skills, which append to the same lists.
 */
#include "drive/autoplay/Eyes.h"

#include "ai/damage/CharacterDamage.h"
#include "drive/autoplay/Skills.h"
#include "frontend/training/TutorialManager.h"
#include "mission/minimap/MapMarker.h"
#include "mission/objectives/GPSIndicator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "player/body/FPSPlayer.h"
#include "player/pickups/AmmoPickup.h"
#include "player/pickups/MedicBoxScript.h"
#include "player/pickups/TertiaryWeaponPickup.h"
#include "player/weapons/WeaponBehavior.h"
#include "state/Layers.h"

namespace korvane::drive {
namespace {

constexpr LayerMask kStopsShots{Layers::kDefault, Layers::kWorld,      Layers::kLooseProps,       Layers::kVehicles,
                                Layers::kEnemies, Layers::kBreakables, Layers::kHeadsAndHostages, Layers::kTargets};
constexpr float kLowHealthShare = 0.45f;
constexpr float kHoldSeconds = 8;

// The first thing on the line has to be part of the object itself. A line that meets nothing is
// also a miss, so a point must lie on or inside a collider, or have one of the object's in front
// of it.
bool ShotReaches(Vec3 eye, Vec3 point, const SceneObject& object) {
    const auto hit = Physics::Linecast(eye, point, kStopsShots);
    return hit && hit->collider->Object().IsWithin(object);
}

/// The chest, or the head of a man behind cover.
std::optional<Mark> MarkOn(EnemyHealth& enemy, Vec3 eye) {
    // The offset is along the world's axes, so it does not follow a body that leans or lies down:
    // a head at height 1.70 gives a chest at 1.32.
    constexpr Vec3 kHeadToChest{0, -0.38f, 0};
    const Ref<CharacterDamageHead> head = enemy.GetInChildren<CharacterDamageHead>();
    if (!head) return std::nullopt;
    const Ref<CharacterDamage> body = enemy.Get<CharacterDamage>();
    // An enemy without a CharacterDamage is still a mark, just not an urgent one.
    const bool bomber = body && body->isSuicideBomber;

    // The chest comes first because its radius is larger, and the first point reached ends the
    // search, so an enemy yields one mark at most.
    for (const Mark& mark : {Mark{enemy.Object(), head->Position() + kHeadToChest, 0.25f, bomber},
                             Mark{enemy.Object(), head->Position(), 0.14f, bomber}}) {
        if (ShotReaches(eye, mark.point, enemy.Object())) return mark;
    }
    return std::nullopt;
}

template <class T>
void AddAll(std::vector<Errand>& errands, Errand::Kind kind) {
    for (const Ref<T>& thing : FindComponents<T>()) errands.push_back({kind, thing->Object(), 0.3f});
}

}  // namespace

std::vector<Mark> MarksInSight(const FPSPlayer& player) {
    const Vec3 eye = player.mainCamTransform->Position();
    std::vector<Mark> marks;
    for (const Ref<EnemyHealth>& enemy : EnemyHealth::Living()) {
        if (const auto mark = MarkOn(*enemy, eye)) marks.push_back(*mark);
    }
    // This has to follow the enemies: besides adding marks of its own, it goes through those
    // already in the list to make some urgent.
    AddSetPieceMarks(eye, marks);
    // The range's targets, at the middle of the plate once it stands.
    for (const Ref<TargetAI>& target : FindComponents<TargetAI>()) {
        const Ref<TargetDamage> board = target->GetInChildren<TargetDamage>();
        if (!target->isOn || !board) continue;
        const Mark mark{target->Object(), board->Position(), 0.2f};
        if (ShotReaches(eye, mark.point, target->Object())) marks.push_back(mark);
    }
    return marks;
}

std::vector<Errand> ErrandsFor(const FPSPlayer& player) {
    using enum Errand::Kind;
    std::vector<Errand> errands;

    const WeaponBehavior& weapon = player.Weapon();
    // A firearm with a clip of 30 sends the player for ammunition at 29 and not at 30; anything
    // that is not a firearm does so at any count.
    if (!weapon.IsFirearm() || weapon.ammo < weapon.bulletsPerClip) AddAll<AmmoPickup>(errands, Supplies);
    // With a maximum of 100, 40 hit points add the medic boxes and 50 do not.
    if (player.hitPoints < kLowHealthShare * player.maximumHitPoints) AddAll<MedicBoxScript>(errands, Supplies);
    // The list is not freed of duplicates: an arrow's target that also has a live marker goes in
    // twice.
    if (const auto arrow = GPSIndicator::Instance(); arrow && arrow->target && arrow->target->IsActive()) {
        errands.push_back({Objective, arrow->target, kHoldSeconds});
    }
    for (const Ref<MapMarker>& marker : FindComponents<MapMarker>()) {
        if (marker->IsLive() && marker->kind == MapMarker::Kind::Objective) {
            errands.push_back({Objective, marker->Object(), kHoldSeconds});
        }
    }
    AddAll<TertiaryWeaponPickup>(errands, Objective);
    AddSetPieceErrands(errands);
    // Living enemies are listed whether or not they can be seen, which gives the autoplayer
    // somewhere to go when no mark is in sight.
    for (const Ref<EnemyHealth>& enemy : EnemyHealth::Living()) errands.push_back({Hunt, enemy->Object(), 1});
    return errands;
}

}  // namespace korvane::drive
