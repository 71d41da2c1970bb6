#pragma once

#include "bake/core/Job.h"

namespace korvane::bake {

/// The tables' property lists hold every scalar as text.
std::string IntText(const Node& number);
std::string FloatText(const Node& number);
std::string VectorText(Vec3 vector);

/// Writes `root` as the property list "Plists/" + `name`.
void WriteTable(Job& job, std::string_view name, const Json& root);

/// The enumeration value that an entry's key names.
template <class E>
E KeyAs(const Node::Entry& entry) {
    return Node::From(entry.key, entry.value).As<E>();
}

}  // namespace korvane::bake
