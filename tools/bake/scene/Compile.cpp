/*
 * Turns an expanded draft into the bytes of a blueprint, once the registered passes have had their
 * turn at it. The Compiler lists the objects parent first, builds real ones from that plan and
 * then sets each written field on them. While a field is being set it may call back through
 * FieldContext, and the objects it asks for are saved with its component as indices. `drafts`,
 * `blueprint.objects` and `built` run in parallel, so an index means the same object in all three.
 */
#include "bake/scene/Draft.h"
#include "bake/scene/Lookup.h"
#include "platform/core/Strings.h"
#include "platform/scene/Blueprint.h"
#include "platform/scene/Scene.h"

namespace korvane::bake {
namespace {

// Errors past this many are dropped, as is one whose text is already listed.
constexpr size_t kMostErrors = 12;

// A static inside a function is made on first use, so passes can register from the static
// initialisers of other files in whatever order those run.
std::vector<ScenePass>& Passes() {
    static std::vector<ScenePass> passes;
    return passes;
}

/// Builds the real objects and reads every field into them, just as loading will, so that the one declaration of a
/// component is also its check. On the way it notes which object each reference means.
class Compiler final : FieldContext {
public:
    explicit Compiler(Draft& draft) : draft(draft) {}

    std::string Run() {
        // The root itself is not visited and gets no index; it only holds the top objects.
        for (DraftObject& top : draft.root.children) top.Visit([this](DraftObject& object) { AddObject(object); });
        // A component that failed is absent from the plan, which would shift the ones after it.
        // ReadFields pairs draft and plan by component index, so it must not run then.
        FailOnErrors();

        Scene scene;
        built = scene.Build(blueprint, nullptr);
        // Fields wait until all objects are built, because a reference may point to one further
        // down the tree.
        for (size_t i = 0; i < drafts.size(); ++i) {
            for (size_t j = 0; j < drafts[i]->components.size(); ++j) ReadFields(i, j);
        }
        FailOnErrors();
        return blueprint.Save();
    }

private:
    void AddObject(DraftObject& object) {
        indices[&object] = static_cast<int32_t>(drafts.size());
        drafts.push_back(&object);

        // Visit calls a parent before its children, so the parent's index is already known here.
        const int32_t parent = object.parent == &draft.root ? Blueprint::kNone : indices.at(object.parent);
        Blueprint::Object& plan = blueprint.objects.emplace_back(
            Blueprint::Object{object.name,
                              object.tag,
                              object.active,
                              {parent, object.layer, object.position, object.rotation, object.scale}});
        for (const auto& [type, fields] : object.components) {
            Attempt(fields, "", [&] {
                plan.components.push_back({&ComponentType::Require(type), fields["enabled"].Or(true)});
            });
        }
    }

    void ReadFields(size_t objectIndex, size_t componentIndex) {
        object = drafts[objectIndex];
        part = &blueprint.objects[objectIndex].components[componentIndex];
        Component& component = *built[objectIndex]->Components()[componentIndex];

        for (const auto& [name, value] : object->components[componentIndex].fields.Entries()) {
            if (name == "enabled") continue;
            field = value;
            Attempt(value, fmt::format("{}.{}: ", part->type->name, name), [&] {
                // Recorded before it is set, so that Set reads the same value that will be saved.
                // If Set fails the entry stays, but FailOnErrors then throws before the save.
                part->fields.push_back({&part->type->RequireField(name), value.ToJson()});
                part->fields.back().info->Set(&component, part->fields.back().value, *this);
            });
        }
    }

    // The scope of the value decides where the search starts, so `field` must be the one being
    // set.
    SceneObject& Link(std::string_view path) override { return *Note(&Resolve(draft, *object, field.Scope(), path)); }

    SceneObject* Nearest(const ComponentType& type) override { return Note(NearestWith(*object, type.name)); }

    bool Need(const std::string& path) override {
        draft.job.Need(path, field);
        return false;
    }

    // Adds one link for each question asked, in the order of asking. A search that found nothing
    // is noted too, as kNone.
    SceneObject* Note(const DraftObject* target) {
        part->links.push_back(target ? indices.at(target) : Blueprint::kNone);
        return target ? built[part->links.back()] : nullptr;
    }

    template <class Work>
    void Attempt(const Node& where, const std::string& subject, Work work) {
        try {
            work();
        } catch (const Fault& fault) {
            const std::string error = fmt::format("{}: {}{}", where.Where(), subject, fault.what());
            if (errors.size() < kMostErrors && !std::ranges::count(errors, error)) errors.push_back(error);
        }
    }

    void FailOnErrors() const {
        if (!errors.empty()) throw ContentError(Join(errors, "\n"));
    }

    Draft& draft;
    Blueprint blueprint;
    std::vector<DraftObject*> drafts;
    std::unordered_map<const DraftObject*, int32_t> indices;
    std::vector<SceneObject*> built;
    std::vector<std::string> errors;

    // What is being read.
    DraftObject* object = nullptr;
    Blueprint::Part* part = nullptr;
    Node field;
};

}  // namespace

bool RegisterPass(ScenePass pass) {
    Passes().push_back(pass);
    return true;
}

std::string Compile(Draft& draft) {
    // Passes may still change the tree, so all must be done before the Compiler takes pointers and
    // indices to its objects.
    for (const ScenePass pass : Passes()) pass(draft);
    return Compiler(draft).Run();
}

}  // namespace korvane::bake
