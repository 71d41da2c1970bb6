/*
 * Finds the pairs of objects that Bullet should test for contact. Each pass raises round, lets
 * every active simulated body stamp the pairs it still overlaps, and then drops the pairs with an
 * active member that carry an older stamp. Pairs between sleeping objects are not looked for
 * again, so they stay as they are until something disturbs them. A dropped pair loses its
 * contacts, so whoever rested on them may have to be woken.
 */
#include "platform/physics/simulation/Broadphase.h"

#include "platform/physics/simulation/BodyState.h"
#include "platform/physics/simulation/PhysicsWorld.h"
#include "platform/physics/simulation/Solid.h"

namespace korvane {

namespace {

btCollisionObject& ObjectOf(const btBroadphaseProxy* proxy) {
    return *static_cast<btCollisionObject*>(proxy->m_clientObject);
}

Aabb BoxOf(const btBroadphaseProxy& proxy) { return {proxy.m_aabbMin, proxy.m_aabbMax}; }

bool IsFixedAndMoved(const btCollisionObject& object) {
    // The order matters: a rigid body's user pointer leads to a BodyState, and only the other
    // objects carry a Solid there.
    return !btRigidBody::upcast(&object) && static_cast<const Solid*>(object.getUserPointer())->HasLeftItsProxy();
}

void Wake(const btBroadphasePair& pair) {
    ObjectOf(pair.m_pProxy0).activate();
    ObjectOf(pair.m_pProxy1).activate();
}

}  // namespace

template <class Predicate>
void Broadphase::DropPairsIf(const Predicate& drop) {
    btBroadphasePairArray& all = pairs.getOverlappingPairArray();
    // Runs backwards because the cache fills the gap of a removed pair with its last one, which
    // has then been tested already.
    for (int i = all.size() - 1; i >= 0; --i) {
        if (drop(all[i])) pairs.removeOverlappingPair(all[i].m_pProxy0, all[i].m_pProxy1, &world.dispatcher);
    }
}

void Broadphase::DropPairsOf(btBroadphaseProxy& proxy) {
    DropPairsIf([&](const btBroadphasePair& pair) {
        const bool involved = pair.m_pProxy0 == &proxy || pair.m_pProxy1 == &proxy;
        // A sleeper would otherwise stay hanging in the air once its support is gone.
        if (involved) Wake(pair);
        return involved;
    });
}

btBroadphaseProxy* Broadphase::createProxy(const btVector3& low, const btVector3& high, int, void* object, int group,
                                           int mask, btDispatcher*) {
    auto* proxy = new btBroadphaseProxy(low, high, object, group, mask);
    // The cache tells pairs apart by these ids, so no two living proxies may share one.
    proxy->m_uniqueId = static_cast<int>(world.NextSerial());
    return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher*) {
    // The pairs point to the proxy, so they go before it is deleted.
    DropPairsOf(*proxy);
    delete proxy;
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& low, const btVector3& high, btDispatcher*) {
    proxy->m_aabbMin = low;
    proxy->m_aabbMax = high;
}

void Broadphase::getAabb(btBroadphaseProxy* proxy, btVector3& low, btVector3& high) const {
    low = proxy->m_aabbMin;
    high = proxy->m_aabbMax;
}

void Broadphase::calculateOverlappingPairs(btDispatcher*) {
    ++round;
    for (BodyState* body : world.MovingBodies()) {
        if (body->IsSimulated() && body->Simulated().isActive()) PairWithSurroundings(*body);
    }
    DropPairsIf([&](const btBroadphasePair& pair) {
        const btCollisionObject& first = ObjectOf(pair.m_pProxy0);
        const btCollisionObject& second = ObjectOf(pair.m_pProxy1);
        // In round 8, a pair last stamped in round 7 no longer overlaps or may no longer collide,
        // and is dropped.
        if (first.isActive() || second.isActive()) return pair.m_internalTmpValue != round;
        const bool disturbed = IsFixedAndMoved(first) || IsFixedAndMoved(second);
        if (disturbed) Wake(pair);
        return disturbed;
    });
}

void Broadphase::PairWithSurroundings(BodyState& body) {
    btBroadphaseProxy& own = *body.Simulated().getBroadphaseHandle();
    for (Solid* other : world.solids.Within(BoxOf(own), body.LayersMet())) {
        if (!other->IsSimulated() && body.CollidesWith(*other)) Keep(own, other->FixedProxy());
    }
    // The index has simulated bodies where they are drawn, up to a step behind.
    for (BodyState* other : world.MovingBodies()) {
        // A body is linked to itself, so this also keeps it from pairing with itself.
        if (!other->IsSimulated() || body.IsLinkedTo(*other)) continue;
        btBroadphaseProxy& theirs = *other->Simulated().getBroadphaseHandle();
        if (BoxOf(own).Overlaps(BoxOf(theirs)) && body.CollidesWith(*other)) Keep(own, theirs);
    }
}

void Broadphase::Keep(btBroadphaseProxy& first, btBroadphaseProxy& second) {
    // When two active bodies find each other, the second call gets the existing pair back and only
    // stamps it again. The cache gives null if groups and masks refuse the pair, so they must let
    // it through.
    pairs.addOverlappingPair(&first, &second)->m_internalTmpValue = round;
}

}  // namespace korvane
