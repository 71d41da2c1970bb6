/*
 * Breaks blockages and weapon shipments apart and reports the result to the mission. A hard
 * contact breaks a single Hit, while Blast passes the damage up to the shipment if the piece has
 * one. A piece of a blockage tells its BlockageManager, and a shipment breaks its own pieces
 * before it tells the WeaponRepositoryManager. Both managers count down and complete the objective
 * at zero, so a thing must report its end once, which the destroyed flags ensure.
 */
#include "mission/targets/Demolition.h"

#include "mission/script/Script.h"
#include "platform/core/Random.h"
#include "platform/physics/Contact.h"
#include "platform/scene/Registration.h"

namespace korvane {

using namespace Script;

KORVANE_COMPONENT(Hit, FIELDS(DestroyedObject, destroyed), OPERATIONS(DestroyIt));
KORVANE_COMPONENT(BlockageManager, FIELDS(transparentWall, blockageObjectsCount));
KORVANE_COMPONENT(WeaponRepository, FIELDS(destroyables, destroyed), OPERATIONS(DestroyWeaponRepository));
KORVANE_COMPONENT(WeaponRepositoryManager, FIELDS(weaponObjects, weaponObjectsCount));

void Hit::OnContactEnter(const Contact& contact) {
    constexpr float kBreakingImpact = 25;
    if (Length(contact.relativeVelocity) > kBreakingImpact) DestroyIt();
}

void Hit::DestroyIt() {
    // Several contacts or blasts can reach a piece before it is gone. The exchange lets the first
    // one through, so the blockage does not count a piece twice.
    if (std::exchange(destroyed, true)) return;
    if (DestroyedObject) {
        const auto anyAngle = [] { return static_cast<float>(Random::Range(0, 180)); };
        Spawn(DestroyedObject, Position(), Rotation() * Euler(Vec3{anyAngle(), anyAngle(), anyAngle()}));
    }
    if (const auto blockage = GetInParents<BlockageManager>()) blockage->AnObjectDestroyed();
    Object().Destroy();
}

void Hit::Blast() {
    const Ref<WeaponRepository> shipment = GetInParents<WeaponRepository>();
    shipment ? shipment->DestroyWeaponRepository() : DestroyIt();
}

void BlockageManager::OnCreate() {
    if (Mission() != k_PathwayBlockage) return Object().SetActive(false);
    // Counted once at creation, so a piece added below later would make the count reach zero too
    // early.
    blockageObjectsCount = Object().GetAllInChildren<Hit>().Count();
}

void BlockageManager::AnObjectDestroyed() {
    // With 3 pieces the calls leave 2, 1 and 0, and the last one opens the road.
    if (--blockageObjectsCount != 0) return;
    Complete(0);
    NotifyObjective(1, 2);
    transparentWall->SetActive(false);
}

void WeaponRepository::DestroyWeaponRepository() {
    if (std::exchange(destroyed, true)) return;
    for (const Ref<SceneObject>& object : destroyables) {
        if (object) object->Destroy();
    }
    // DestroyIt and not Blast, because Blast would lead back to this method, stop at the flag set
    // above and leave the piece whole.
    for (const Ref<Hit>& piece : Object().GetAllInChildren<Hit>()) piece->DestroyIt();
    WeaponRepositoryManager::Instance()->WeaponRepositoryDestroyed();
    Object().Destroy();
}

void WeaponRepositoryManager::OnCreate() {
    if (Mission() != k_SeaPortFirst) return Object().Destroy();
    instance = this;
}

void WeaponRepositoryManager::OnStart() {
    weaponObjectsCount = weaponObjects.Count();
    for (int i = 0; i < weaponObjects.Count(); ++i) weaponObjects[i]->Object().SetActive(i == 0);
}

void WeaponRepositoryManager::WeaponRepositoryDestroyed() {
    --weaponObjectsCount;
    // The count is lowered first: after the first of 3 shipments 2 are left, and the message says
    // 3 - 2 = 1 of 3.
    NotifyCount("Shipments Destroyed", weaponObjects.Count() - weaponObjectsCount, weaponObjects.Count(), 1);
    if (weaponObjectsCount != 0) return;
    Complete(0);
    DeclareFinishable();
}

}  // namespace korvane
