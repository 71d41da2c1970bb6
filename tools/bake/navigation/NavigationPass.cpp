/*
 * Runs as a scene pass that bakes the walkable mesh of a draft. The draft's objects are flattened
 * into one list, rebuilt as a Diorama with every object active, and their colliders sorted into
 * ground and obstacles for BuildNavMesh. List and diorama are matched by index, so both must keep
 * the same order and length. The draft gains NavObstacle components on the way, and at the end its
 * NavSurface is pointed at the written mesh.
 */
#include <unordered_map>

#include "bake/navigation/Diorama.h"
#include "bake/navigation/NavMeshBuilder.h"
#include "bake/scene/Draft.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scenes.h"

namespace korvane::bake {
namespace {

// Each value is also set on a throwaway component, inside the Check of its own node, so that a bad
// one comes up here and not when the diorama is built.
Blueprint::Part PartOf(const DraftComponent& component) {
    Blueprint::Part part{&ComponentType::Require(component.type), component.fields["enabled"].Or(true)};
    const std::unique_ptr<Component> trial = part.type->make();
    for (const auto& [name, value] : component.fields.Entries()) {
        if (name == "enabled") continue;
        value.Check([&] {
            FieldContext context;
            part.fields.push_back({&part.type->RequireField(name), value.ToJson()});
            part.fields.back().info->Set(trial.get(), part.fields.back().value, context);
        });
    }
    return part;
}

/// Every object is active in it, so that the bake sees what a mission may switch on.
Blueprint ShapesOf(const std::vector<DraftObject*>& objects) {
    // Parents must come before their children in the list, because a parent is looked up among
    // those already placed. One that is not found makes the object a root.
    Blueprint blueprint;
    std::unordered_map<const DraftObject*, int32_t> indices;
    for (const DraftObject* object : objects) {
        const auto parent = indices.find(object->parent);
        Blueprint::Object plan{.name = object->name,
                               .placement = {parent == indices.end() ? Blueprint::kNone : parent->second, object->layer,
                                             object->position, object->rotation, object->scale}};
        for (const DraftComponent& component : object->components) {
            // Other components are dropped, but their object stays, which keeps the indices equal
            // to those of the list.
            if (Diorama::Keeps(component.type)) plan.components.push_back(PartOf(component));
        }
        indices[object] = static_cast<int32_t>(blueprint.objects.size());
        blueprint.objects.push_back(std::move(plan));
    }
    return blueprint;
}

/// Adds the object's colliders to the sources, and gives it a NavObstacle if one of them needs that.
void Sort(DraftObject& draft, const SceneObject& object, const NavSurface& surface, NavSources& sources) {
    for (const Ref<Collider>& collider : object.GetAll<Collider>()) {
        const bool marked = static_cast<bool>(object.GetInParents<NavObstacle>());
        // Triggers, layers outside both masks and bodies that physics moves are left out, unless a
        // NavObstacle on the object or above it vouches for the last.
        const bool counts = !collider->isTrigger && (surface.ground | surface.obstacles).Has(object.Layer()) &&
                            (marked || !object.GetInParents<RigidBody>());
        // Activity is asked of the draft, since in the diorama everything is active. A ground
        // collider that starts switched off becomes an obstacle, as it may appear later.
        const bool stays = !marked && draft.IsActive() && collider->IsEnabled() && surface.ground.Has(object.Layer());
        if (counts && stays) {
            sources.ground.push_back(collider);
            continue;
        }
        collider->SetEnabled(false);
        if (!counts) continue;
        sources.obstacles.push_back(collider);
        // The draft changes but the diorama does not, so a second collider of the same object
        // comes here again and sets the same empty component.
        if (!marked) draft.Set("NavObstacle", Node::MapOf({}, draft.origin));
    }
}

void AddNavigation(Draft& draft) {
    std::vector<DraftObject*> objects;
    for (DraftObject& top : draft.root.children) top.Visit([&](DraftObject& object) { objects.push_back(&object); });
    const auto holder = std::ranges::find_if(objects, [](const DraftObject* one) { return one->Find("NavSurface"); });
    if (!draft.isScene || holder == objects.end()) return;

    const Node& origin = (*holder)->origin;
    const NavMeshData mesh = origin.Check([&] {
        const Diorama diorama(draft.job, ShapesOf(objects));
        const NavSurface& surface = *FindComponent<NavSurface>();
        NavSources sources{.groundLayers = surface.ground};
        // A size of zero leaves the area empty, which means everything. A centre of 0 and a size
        // of 10 give -5 to 5.
        if (surface.size != kZero)
            sources.area = {surface.center - surface.size / 2.f, surface.center + surface.size / 2.f};
        for (size_t i = 0; i < objects.size(); ++i) Sort(*objects[i], *diorama.Objects()[i], surface, sources);
        return BuildNavMesh(sources);
    });
    draft.job.Write(NavMesh::PathOf(draft.job.Name()), mesh.Save());
    (*holder)->Set("NavSurface", Node::From({{"mesh", draft.job.Name()}}, origin));
}

KORVANE_SCENE_PASS(AddNavigation);

}  // namespace
}  // namespace korvane::bake
