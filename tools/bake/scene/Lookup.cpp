/*
 * Finds objects of a draft by path or by component. Both kinds of search go down level by level
 * from a starting object, then move the start up to its parent and try again, so what lies near
 * wins over what lies far. Paths that begin with a dot are instead followed step by step from one
 * place.
 */
#include "bake/scene/Lookup.h"

#include "platform/core/Strings.h"

namespace korvane::bake {
namespace {

using Objects = std::vector<DraftObject*>;

DraftObject* Follow(DraftObject* object, std::span<const std::string> names) {
    if (!object || names.empty()) return object;
    if (names[0] == ".") return Follow(object, names.subspan(1));
    if (names[0] == "..") return Follow(object->parent, names.subspan(1));
    // Siblings may share a name, so a dead end under one moves on to the next: for "a/b", an `a`
    // without a `b` is passed over.
    for (DraftObject& child : object->children) {
        if (child.name != names[0]) continue;
        if (DraftObject* found = Follow(&child, names.subspan(1))) return found;
    }
    return nullptr;
}

/// What `match` makes of the objects of the shallowest level below `top` where it makes anything.
template <class Match>
Objects Shallowest(DraftObject& top, Match match) {
    Objects found;
    // Finishes a level before it stops, so that all rivals at the same depth are found. `top`
    // itself is not tried.
    for (Objects level{&top}; found.empty() && !level.empty();) {
        Objects next;
        for (DraftObject* object : level) {
            for (DraftObject& child : object->children) {
                if (DraftObject* result = match(child)) found.push_back(result);
                next.push_back(&child);
            }
        }
        level = std::move(next);
    }
    return found;
}

}  // namespace

DraftObject* FindBelow(DraftObject& top, std::string_view path) {
    const std::vector<std::string> names = Split(path, '/');
    if (names[0] == "." || names[0] == "..") return Follow(&top, names);

    const auto match = [&](DraftObject& object) {
        return object.name == names[0] ? Follow(&object, std::span(names).subspan(1)) : nullptr;
    };
    const Objects found = Shallowest(top, match);
    if (found.size() > 1) {
        throw Fault("\"{}\" could be the object at {} or the one at {}; give more of its path", path,
                    found[0]->origin.Where(), found[1]->origin.Where());
    }
    // `top` comes last, so a "Door" somewhere below wins over a `top` that is itself called
    // "Door".
    return found.empty() ? match(top) : found[0];
}

DraftObject& Resolve(const Draft& draft, DraftObject& from, int scope, std::string_view path) {
    const bool relative = path.starts_with('.');
    // A value handed into a template must not be caught by a namesake deep inside it, so the search starts from the
    // nearest object that was written in the same place as the value.
    const auto isForeign = [&](const DraftObject* object) {
        // The top of a template's copy was described by the user of the template, so its origin
        // has the outer scope, yet it belongs to the inside as well. A negative scope makes
        // nothing foreign.
        return scope >= 0 && object->origin.Scope() != scope && object != draft.scopes.at(scope);
    };
    DraftObject* start = &from;
    while (!relative && start->parent && isForeign(start)) start = start->parent;
    for (DraftObject* top = start; top; top = relative ? nullptr : top->parent) {
        // The root only holds the top objects and has no index in the compiled scene, so it cannot
        // be the answer. ".." on a top object ends up here.
        if (DraftObject* found = FindBelow(*top, path); found && found != &draft.root) return *found;
    }
    throw Fault("there is no object \"{}\"", path);
}

DraftObject* NearestWith(DraftObject& from, std::string_view type) {
    const auto carrier = [&](DraftObject& object) { return object.Find(type) ? &object : nullptr; };
    for (DraftObject* object = &from; object; object = object->parent) {
        if (carrier(*object)) return object;
    }
    // Reached only if neither `from` nor an ancestor has the component. Unlike a path, a tie is no
    // error: the first in file order is taken.
    for (DraftObject* top = &from; top; top = top->parent) {
        if (const Objects found = Shallowest(*top, carrier); !found.empty()) return found[0];
    }
    return nullptr;
}

}  // namespace korvane::bake
