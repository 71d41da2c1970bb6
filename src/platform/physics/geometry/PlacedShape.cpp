/*
 * Keeps a collider's Bullet shape at its place in the world and answers overlap, cast and
 * nearest-point queries against it. Place must run first and again after each change, since the
 * queries read the pose, bounds and form that it stores. ForEachPiece lets most queries treat
 * meshes and convex shapes alike, by handing out either the whole shape or single triangles in
 * world space. Rays at a mesh go through Bullet's own ray test instead, in the mesh's unscaled
 * space.
 */
#include "platform/physics/geometry/PlacedShape.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

#include "platform/physics/geometry/TriangleTree.h"

namespace korvane {

namespace {

template <class Visit>
struct TriangleVisitor final : btTriangleCallback {
    explicit TriangleVisitor(Visit visit) : visit(std::move(visit)) {}
    void processTriangle(btVector3* corners, int, int) override { visit(corners); }

    Visit visit;
};

// Keeps the nearest hit on the wanted side of the triangles. Bullet would turn the normal of a
// back face towards the ray, so the flag is needed to tell the sides apart.
struct NearestTriangle final : btTriangleRaycastCallback {
    NearestTriangle(const btVector3& from, const btVector3& to, PlacedShape::Side side)
        : btTriangleRaycastCallback(from, to, kF_KeepUnflippedNormal), side(side) {}

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        const bool isFront = hitNormal.dot(m_to - m_from) < 0;
        // The returned fraction becomes the new limit of the search. Returning the old one passes
        // over this triangle without hiding those behind it.
        if (isFront != (side == PlacedShape::Side::Front)) return m_hitFraction;
        normal = hitNormal;
        return fraction;
    }

    PlacedShape::Side side;
    std::optional<btVector3> normal;
};

/// The points of a convex shape that reach furthest towards the faces, edges and corners of a cube around it.
std::vector<btVector3> Extremes(const btConvexShape& shape) {
    std::vector<btVector3> points;
    for (const float x : {-1, 0, 1}) {
        for (const float y : {-1, 0, 1}) {
            for (const float z : {-1, 0, 1}) {
                const btVector3 direction(x, y, z);
                if (!direction.isZero()) points.push_back(shape.localGetSupportingVertex(direction.normalized()));
            }
        }
    }
    return points;
}

}  // namespace

bool PlacedShape::Place(const ColliderForm& scaledForm, const btTransform& objectPose) {
    // The form stays as it was when the shape was built, apart from the centre, so slow changes
    // add up instead of slipping through: steps of 0.0004 in a radius cause a rebuild at the
    // third.
    const bool reshaped = !form.SameShape(scaledForm);
    if (reshaped) {
        // The old shape is replaced while the form still holds the triangles that it may point to.
        shape = scaledForm.MakeShape();
        form = scaledForm;
    }
    form.center = scaledForm.center;
    pose = btTransform(objectPose.getBasis(), objectPose * ToBullet(form.center));
    box = {pose.getOrigin(), pose.getOrigin()};
    if (shape) shape->getAabb(pose, box.low, box.high);
    return reshaped;
}

// The shape must not be empty. The result borrows it, so it must not be used after a Place that
// rebuilds the shape.
Convex PlacedShape::AsConvex() const {
    return {.pose = pose, .margin = shape->getMargin(), .core = static_cast<const btConvexShape*>(shape.get())};
}

void PlacedShape::ForEachPiece(const Aabb& probe, const btVector3& motion,
                               const std::function<void(const Convex&)>& visit) const {
    if (!IsMesh()) return visit(AsConvex());

    const btVector3 scale = ToBullet(form.size);
    // An odd number of negative scales reverses the winding, so two corners are swapped to keep
    // the normal on the front. A scale of (-1, 1, 1) does this; (-1, -1, 1) does not.
    const bool mirrored = scale.x() * scale.y() * scale.z() < 0;
    TriangleVisitor visitor([&](const btVector3* corners) {
        const auto corner = [&](int index) { return pose * (corners[index] * scale); };
        visit(Convex::Triangle(corner(0), corner(mirrored ? 2 : 1), corner(mirrored ? 1 : 2)));
    });
    const btVector3 from = ToMesh(probe.Center());
    // Half-sizes of a box in mesh space that encloses the turned world box. For half-sizes of 1, a
    // mesh turned 45 degrees about y and scaled by 2 gets about 0.71 along x. Triangles found this
    // way are only candidates, which the visitor must still test.
    const btVector3 extents = (probe.Extents() * pose.getBasis().absolute()) / scale.absolute();
    btBvhTriangleMeshShape& mesh = form.triangles->Shape();
    if (motion.fuzzyZero()) {
        mesh.processAllTriangles(&visitor, from - extents, from + extents);
    } else {
        mesh.performConvexcast(&visitor, from, ToMesh(probe.Center() + motion), -extents, extents);
    }
}

bool PlacedShape::Overlaps(const Convex& probe) const {
    bool found = false;
    ForEachPiece(probe.Box(), {0, 0, 0}, [&](const Convex& piece) { found = found || Overlap(probe, piece); });
    return found;
}

std::optional<Impact> PlacedShape::CastRay(const btVector3& origin, const btVector3& direction, float reach) const {
    // The ray is a sphere without radius, so the shape's own margin is what Sweep relies on.
    if (!IsMesh()) return Sweep(Convex::Sphere(origin, 0), direction, reach, AsConvex(), StartInside::Ignore);
    return CastRayAtMesh(origin, direction, reach, Side::Front);
}

// The direction must be of unit length for the hit fraction times the reach to be a distance.
std::optional<Impact> PlacedShape::CastRayAtMesh(const btVector3& origin, const btVector3& direction, float reach,
                                                 Side side) const {
    NearestTriangle nearest(ToMesh(origin), ToMesh(origin + direction * reach), side);
    form.triangles->Shape().performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) return std::nullopt;
    const float distance = nearest.m_hitFraction * reach;
    // Normals scale inversely to points, or they would tilt off the surface: with a scale of (2,
    // 1, 1), one along (1, 1, 0) becomes (0.5, 1, 0) before normalising.
    const btVector3 normal = pose.getBasis() * (*nearest.normal / ToBullet(form.size));
    return Impact{distance, normal.normalized(), origin + direction * distance};
}

std::optional<Impact> PlacedShape::Cast(const Convex& probe, const btVector3& direction, float reach,
                                        StartInside startInside) const {
    // A probe without a margin is cast as a ray from its pose's origin; its other corners and
    // `startInside` play no part.
    if (probe.margin <= 0) return CastRay(probe.pose.getOrigin(), direction, reach);

    std::optional<Impact> nearest;
    ForEachPiece(probe.Box(), direction * reach, [&](const Convex& piece) {
        const std::optional<Impact> impact = Sweep(probe, direction, reach, piece, startInside);
        if (!impact) return;
        nearest = impact;
        // Shortening the reach makes Sweep drop later pieces that lie further away, so the last
        // impact kept is the nearest.
        reach = impact->distance;
    });
    return nearest;
}

btVector3 PlacedShape::ClosestPoint(const btVector3& point) const {
    if (IsEmpty() || IsMesh()) {
        btVector3 clamped = point;
        clamped.setMax(box.low);
        clamped.setMin(box.high);
        return clamped;
    }
    const std::optional<Gap> gap = ShallowGap(Convex::Sphere(point, 0), AsConvex());
    // A point inside the shape is its own answer.
    return gap && gap->distance > 0 ? gap->point : point;
}

// Appends world-space triangles after those already in the soup, so several shapes can share one.
// Corners are not merged between triangles. Round shapes come out as a hull of sampled points,
// lying slightly inside the true surface.
void PlacedShape::AddTriangles(TriangleSoup& soup) const {
    const auto add = [&](std::initializer_list<btVector3> corners) {
        for (const btVector3& corner : corners) {
            soup.indices.push_back(static_cast<uint32_t>(soup.vertices.size()));
            soup.vertices.push_back(FromBullet(corner));
        }
    };
    if (IsEmpty()) return;
    if (IsMesh()) {
        return ForEachPiece(box, {0, 0, 0}, [&](const Convex& piece) {
            add({piece.pose * piece.corners[0], piece.pose * piece.corners[1], piece.pose * piece.corners[2]});
        });
    }

    const std::vector<btVector3> points = Extremes(*AsConvex().core);
    btConvexHullComputer hull;
    hull.compute(points.front().m_floats, sizeof(btVector3), static_cast<int>(points.size()), 0, 0);
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const auto corner = [&](int vertex) { return pose * hull.vertices[vertex]; };
        // Cuts each face into a fan around its first corner: a face 0, 1, 2, 3 gives (0, 1, 2) and
        // (0, 2, 3).
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != first->getSourceVertex();
             edge = edge->getNextEdgeOfFace()) {
            add({corner(first->getSourceVertex()), corner(edge->getSourceVertex()), corner(edge->getTargetVertex())});
        }
    }
}

}  // namespace korvane
