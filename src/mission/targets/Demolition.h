#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace korvane {

/// A piece of a blockage or a shipment, which a blast or a hard knock breaks.
class Hit : public Component {
public:
    Template DestroyedObject;  ///< what is left of it
    bool destroyed = false;

    void DestroyIt();
    /// A blast takes the whole shipment that the piece belongs to.
    void Blast();

private:
    void OnContactEnter(const Contact& contact) override;
};

/// Opens the road once every piece below it is gone.
class BlockageManager : public Component {
public:
    Ref<SceneObject> transparentWall;
    int blockageObjectsCount = 0;  ///< pieces left

    void AnObjectDestroyed();

private:
    void OnCreate() override;
};

/// A shipment of weapons, made of the pieces below it.
class WeaponRepository : public Component {
public:
    List<Ref<SceneObject>> destroyables;  ///< go with it
    bool destroyed = false;

    void DestroyWeaponRepository();
};

/// The shipments are shown one after another.
class WeaponRepositoryManager : public Component {
public:
    /// Null in a mission without shipments.
    static Ref<WeaponRepositoryManager> Instance() { return instance; }

    List<Ref<WeaponRepository>> weaponObjects;
    int weaponObjectsCount = 0;  ///< shipments left

    void WeaponRepositoryDestroyed();

private:
    void OnCreate() override;
    void OnStart() override;

    static inline Ref<WeaponRepositoryManager> instance;
};

}  // namespace korvane
