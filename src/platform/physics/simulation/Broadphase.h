#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace korvane {

class BodyState;
class PhysicsWorld;

/// Pairs each waking body with what the SolidIndex finds around it. Bullet's world holds the simulated bodies only,
/// so a step costs nothing for scenery and animated limbs that no body is near.
class Broadphase final : public btBroadphaseInterface {
public:
    explicit Broadphase(PhysicsWorld& world) : world(world) {}

    /// Forgets its contacts, and wakes whatever leaned on it.
    void DropPairsOf(btBroadphaseProxy& proxy);

    btBroadphaseProxy* createProxy(const btVector3& low, const btVector3& high, int, void* object, int group, int mask,
                                   btDispatcher*) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher*) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& low, const btVector3& high, btDispatcher*) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& low, btVector3& high) const override;
    void calculateOverlappingPairs(btDispatcher*) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs; }

private:
    // Queries go to the SolidIndex, never through Bullet's world.
    void rayTest(const btVector3&, const btVector3&, btBroadphaseRayCallback&, const btVector3&,
                 const btVector3&) override {}
    void aabbTest(const btVector3&, const btVector3&, btBroadphaseAabbCallback&) override {}
    void getBroadphaseAabb(btVector3&, btVector3&) const override {}
    void printStats() override {}

    void PairWithSurroundings(BodyState& body);
    void Keep(btBroadphaseProxy& first, btBroadphaseProxy& second);
    template <class Predicate>
    void DropPairsIf(const Predicate& drop);

    PhysicsWorld& world;
    btHashedOverlappingPairCache pairs;
    int round = 0;
};

}  // namespace korvane
