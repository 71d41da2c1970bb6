#pragma once

#include "bake/scene/Draft.h"

namespace korvane::bake {

/// The object that `path` names at or below `top`, or null. The first name is looked for at any depth, the shallowest
/// winning; each further one among the children. Throws a `Fault` when two fit equally well.
DraftObject* FindBelow(DraftObject& top, std::string_view path);

/// Follows a reference written on `from`. "." is that object and ".." its parent; any other name is looked for below
/// it, then below each of its ancestors in turn. `scope` is the reference's `Node::Scope`.
DraftObject& Resolve(const Draft& draft, DraftObject& from, int scope, std::string_view path);

/// The closest object with this component: `from` or an ancestor, or else what lies below those. Null for none.
DraftObject* NearestWith(DraftObject& from, std::string_view type);

}  // namespace korvane::bake
