/*
 * Grows the tree of objects from the written description of a scene or template. Draft::Apply
 * takes the keys of one object in a fixed order, template first, so that what is written on the
 * object can change what the template gave. Templates, overrides and children lead back into it,
 * which makes the whole one recursion over the files. Heights left to the ground are only noted on
 * the way and settled in a last walk, from the top down.
 */
#include "bake/scene/Draft.h"
#include "bake/scene/Lookup.h"
#include "platform/core/Strings.h"
#include "platform/scene/ComponentType.h"

namespace korvane::bake {
namespace {

constexpr int kDeepestNesting = 64;

const std::vector<std::string_view> kPlainKeys = {"name",  "tag",      "layer", "active", "at",        "turn",
                                                  "scale", "template", "with",  "remove", "overrides", "children"};

std::map<std::string_view, Expander>& Expanders() {
    static std::map<std::string_view, Expander> expanders;
    return expanders;
}

/// Stops a file that uses itself.
class NestingGuard {
public:
    explicit NestingGuard(const Node& use) {
        // Templates and includes count together, and the 65th inside one another fails. The check
        // precedes the increment because a constructor that throws gets no destructor call to undo
        // it.
        if (depth == kDeepestNesting) use.Fail("\"{}\" seems to contain itself", use.Text());
        ++depth;
    }
    ~NestingGuard() { --depth; }

private:
    static inline int depth = 0;
};

/// Components are named in capitals, but for the few small ones whose names are not.
bool IsComponentKey(const std::string& key) {
    // A lower-case key that is both an expander and a component counts as the expander.
    return std::isupper(static_cast<unsigned char>(key[0])) || (!Expanders().contains(key) && ComponentType::Find(key));
}

// True for [3, ~, 5] and [3, ~1.5, 5], but not for [3, 0, 5].
bool LeavesHeightToGround(const Node& point) {
    return point.IsList() && point.Count() == 3 &&
           (point[1].IsNull() || (point[1].IsScalar() && point[1].Text().starts_with('~')));
}

// Of scalars only "false", "0" and the empty text fail, so "no" holds. A list or map holds when it
// has entries.
bool Holds(const Node& condition) {
    if (condition.IsScalar())
        return condition.Text() != "false" && condition.Text() != "0" && !condition.Text().empty();
    return condition.Count() > 0;
}

Node LoadUsed(Job& job, const Node& use) {
    // Templates are tried first, so one hides a file of the same name elsewhere.
    const std::string amongTemplates = fmt::format("templates/{}.yaml", use.Text());
    if (job.HasContent(amongTemplates)) return job.Load(amongTemplates);
    if (!job.HasContent(use.Text() + ".yaml")) use.Fail("there is no template or file \"{}\"", use.Text());
    return job.Load(use.Text() + ".yaml");
}

void ApplyTemplate(Draft& draft, DraftObject& object, const Node& use, const Node& arguments) {
    const NestingGuard guard(use);
    // The scope is the index that the next line fills, and Resolve later uses it to find the top
    // of this copy. Two uses of one template thus get different scopes.
    const int scope = static_cast<int>(draft.scopes.size());
    draft.scopes.push_back(&object);
    // RunExpanders would refuse `embedded` as an unknown key.
    draft.Apply(object, LoadUsed(draft.job, use).InScope(scope).Applied(arguments).Without({"embedded"}));
}

// Whatever is not written keeps its present value, which is the template's if there was one: a
// template's scale of 2 stays 2 unless the object gives its own.
void ApplyProperties(DraftObject& object, const Node& description) {
    if (description["name"]) object.name = description["name"].Text();
    object.tag = description["tag"].IsNull() ? "" : description["tag"].Or(object.tag);
    object.layer = description["layer"].Or(object.layer);
    if (object.layer < 0 || object.layer >= kLayerCount) description["layer"].Fail("layers go from 0 to 31");
    object.active = description["active"].Or(object.active);
    object.rotation = description["turn"].Or(object.rotation);
    object.scale = description["scale"].Or(object.scale);

    if (const Node at = description["at"]) {
        // Assigned in both cases, so that a full position written on the object cancels a `~` from
        // its template. The height of 0 stands only until Drop replaces it.
        object.dropped = LeavesHeightToGround(at) ? at : Node();
        object.position = object.dropped ? Vec3{at[0].As<float>(), 0, at[2].As<float>()} : at.As<Vec3>();
    }
}

void RunExpanders(Draft& draft, DraftObject& object, const Node& description) {
    // Goes in written order, so an expander sees the work of those above it but no components or
    // children from this description.
    for (const auto& [key, value] : description.Entries()) {
        if (IsComponentKey(key) || std::ranges::count(kPlainKeys, key)) continue;
        if (!Expanders().contains(key)) {
            std::vector<std::string_view> known = kPlainKeys;
            for (const auto& expander : Expanders()) known.push_back(expander.first);
            value.Fail("unknown key \"{}\".{}", key, SuggestionFor(key, known));
        }
        value.Check([&] { Expanders()[key](draft, object, value); });
    }
}

void ApplyComponents(DraftObject& object, const Node& description) {
    for (const auto& [type, fields] : description.Entries()) {
        if (!IsComponentKey(type)) continue;
        // A map changes the first component of its type or adds one, while a list adds one for
        // each item, even beside one from the template.
        if (!fields.IsList()) {
            object.Set(type, fields);
            continue;
        }
        for (const Node& each : fields.Items()) object.Add(type, each);
    }
}

DraftObject& Descendant(DraftObject& object, const std::string& path, const Node& where) {
    DraftObject* found = where.Check([&] { return FindBelow(object, path); });
    if (!found) where.Fail("there is no object \"{}\" below \"{}\"", path, object.name);
    return *found;
}

/// Each name is a component of the object or else an object below it.
void ApplyRemovals(DraftObject& object, const Node& names) {
    for (const Node& name : names.OneOrMany()) {
        // Component names win over object names, and all components of that type go at once.
        if (std::erase_if(object.components, [&](const auto& part) { return part.type == name.Text(); })) continue;
        const DraftObject& gone = Descendant(object, name.Text(), name);
        // FindBelow also tries the object itself, so its own name can lead back here.
        if (&gone == &object) name.Fail("an object cannot remove itself");
        // Compared by address, since siblings may share a name.
        gone.parent->children.remove_if([&](const DraftObject& child) { return &child == &gone; });
    }
}

/// The parameters of each round of an `each`: a count, or a list of values or of maps.
std::vector<Node> Rounds(const Node& each) {
    std::vector<Node> rounds;
    // A count of 3 gives rounds with `index` 0, 1, 2 and `number` 1, 2, 3. The list [a, b] gives
    // two rounds, the first with `index` 0, `number` 1 and `item` a.
    const int count = each.IsScalar() ? each.As<int>() : static_cast<int>(each.Items().size());
    for (int index = 0; index < count; ++index) {
        const Node counters = Node::From({{"index", index}, {"number", index + 1}}, each);
        const Node item = each[index];
        rounds.push_back(!item ? counters
                               : counters.MergedWith(item.IsMap() ? item : Node::MapOf({{"item", item}}, item)));
    }
    return rounds;
}

void AddIncluded(Draft& draft, DraftObject& parent, const Node& description) {
    description.AllowOnly({"include", "with"});
    const Node use = description["include"];
    const NestingGuard guard(use);
    // An include makes no object of its own, so it opens no scope and its contents count as
    // written where the include stands.
    const Node file = LoadUsed(draft.job, use).InScope(use.Scope()).Applied(description["with"]);
    if (file.IsMap()) file.AllowOnly({"objects"});
    draft.AddChildren(parent, file.IsMap() ? file["objects"] : file);
}

void AddOne(Draft& draft, DraftObject& parent, const Node& written) {
    // A list within the list adds its objects to the same parent, with no level of their own.
    if (written.IsList()) return draft.AddChildren(parent, written);
    if (written.IsNull() || (written["if"] && !Holds(written["if"])) || Holds(written["unless"])) return;
    const Node description = written.Without({"if", "unless"});
    if (description["include"]) return AddIncluded(draft, parent, description);

    const Node use = description["template"];
    // A template "props/crate" gives the name "crate", which holds until Apply finds a `name` in
    // the template or the description.
    DraftObject& object = parent.AddChild(use ? Path(use.Text()).filename().string() : "Object", description);
    draft.Apply(object, description);
}

float HeightAboveGround(const Node& point) {
    if (point[1].IsNull()) return 0;
    // Drops the `~`, so "~1.5" gives 1.5.
    const auto height = ParseFloat(point[1].Text().substr(1));
    if (!height) point.Fail("expected ~, or ~ and a height above the ground");
    return *height;
}

float GroundAt(const Draft& draft, float x, float z, const Node& point) {
    if (!draft.ground) point.Fail("~ needs a place with ground in this scene");
    const std::optional<float> height = draft.ground(x, z);
    if (!height) point.Fail("there is no ground at {}, {}", x, z);
    return *height + HeightAboveGround(point);
}

void Drop(const Draft& draft, DraftObject& object) {
    if (!object.dropped) return;
    // The parent must already be at its final height, which holds because Visit reaches it first.
    const Mat4 toWorld = object.parent->WorldMatrix();
    // The ground is asked in world space and the answer brought back into the parent's. Under an
    // unturned parent at [10, 1, 0], [2, ~, 3] asks for the ground at 12, 3; a height of 4 there
    // gives the local position [2, 3, 3].
    Vec3 position = toWorld * Vec4(object.position, 1);
    position.y = GroundAt(draft, position.x, position.z, object.dropped);
    object.position = glm::inverse(toWorld) * Vec4(position, 1);
    object.dropped = {};
}

}  // namespace

// The map keeps only a view of the key, so the text must live as long as the program; a string
// literal does. A key that is already taken keeps its first expander and answers false.
bool RegisterExpander(std::string_view key, Expander expand) { return Expanders().emplace(key, expand).second; }

void Draft::Apply(DraftObject& object, const Node& description) {
    if (description["template"]) ApplyTemplate(*this, object, description["template"], description["with"]);
    if (description["with"] && !description["template"]) description["with"].Fail("\"with\" needs a template");
    // After the template, whose parts it takes away, and before the object's own components and
    // children are added.
    ApplyRemovals(object, description["remove"]);
    ApplyProperties(object, description);
    RunExpanders(*this, object, description);
    ApplyComponents(object, description);
    const Node overrides = description["overrides"];
    // Changes go through Apply again, so an override may use the same keys as any object, even a
    // template.
    for (const auto& [path, changes] : overrides.Entries()) Apply(Descendant(object, path, changes), changes);
    // Comes after the overrides, so their paths cannot catch a child written here.
    AddChildren(object, description["children"]);
}

void Draft::AddChildren(DraftObject& parent, const Node& descriptions) {
    for (const Node& description : descriptions.Items()) {
        if (!description["each"]) {
            AddOne(*this, parent, description);
            continue;
        }
        const Node body = description.Without({"each"});
        // Each round is filled in before AddOne tests `if` and `unless`, so those may depend on
        // `index` or `item`.
        for (const Node& round : Rounds(description["each"])) AddOne(*this, parent, body.Filled(round));
    }
}

// Here x and z are world coordinates, unlike those of an object's `at`, which are relative to its
// parent.
Vec3 Draft::PointOnGround(const Node& point) const {
    if (!LeavesHeightToGround(point)) return point.As<Vec3>();
    const auto x = point[0].As<float>(), z = point[2].As<float>();
    return {x, GroundAt(*this, x, z, point), z};
}

void Expand(Draft& draft) {
    // Scope 0 is the file itself, with the root as its top; templates count on from 1.
    draft.scopes = {&draft.root};
    const Node document = draft.document.InScope(0).Applied({});
    if (draft.isScene) {
        draft.AddChildren(draft.root, document["objects"]);
    } else {
        draft.Apply(draft.root.AddChild(Path(draft.job.Name()).filename(), document), document.Without({"embedded"}));
    }
    // Waits for the whole tree, because the ground may be set by an object that comes after those
    // standing on it.
    draft.root.Visit([&](DraftObject& object) { Drop(draft, object); });
}

}  // namespace korvane::bake
