/*
 * Keeps one process-wide table of component types and answers lookups by name for types, fields
 * and operations. A Find answers null for an unknown name, while a Require throws a fault that
 * lists a near match. Register fills the table, and the lookups then walk it or the vectors inside
 * a type. Records go through the same field descriptions as components, which is why they share
 * the checks for unknown names.
 */
#include "platform/scene/ComponentType.h"

#include <map>

#include "platform/scene/Registration.h"

namespace korvane {
namespace {

// Built on first use, so a type can register from a static initialiser in any source file,
// whatever the order. Keys and values point into the registered types, which must outlive the map.
std::map<std::string_view, const ComponentType*>& Registry() {
    static std::map<std::string_view, const ComponentType*> registry;
    return registry;
}

template <class Info>
const Info* Named(const std::vector<Info>& infos, std::string_view name) {
    // The first match in declaration order wins, and the pointer holds as long as the vector is
    // not changed.
    const auto found = std::ranges::find(infos, name, &Info::name);
    return found == infos.end() ? nullptr : &*found;
}

template <class Info>
const Info& Required(const std::vector<Info>& infos, std::string_view owner, std::string_view kind,
                     std::string_view name) {
    if (const Info* info = Named(infos, name)) return *info;
    std::vector<std::string_view> known;
    for (const Info& info : infos) known.push_back(info.name);
    throw Fault("{} has no {} \"{}\".{}", owner, kind, name, SuggestionFor(name, known));
}

}  // namespace

BoundOperation OperationInfo::Bind(std::span<const Json> arguments, FieldContext& context) const {
    // Checked before `read`, which relies on the count being right.
    if (std::ssize(arguments) != parameterCount) {
        throw Fault("{} takes {} argument(s), not {}", name, parameterCount, arguments.size());
    }
    return read(arguments, context);
}

const FieldInfo* ComponentType::FindField(std::string_view field) const { return Named(fields, field); }

const FieldInfo& ComponentType::RequireField(std::string_view field) const {
    return Required(fields, name, "field", field);
}

const OperationInfo* ComponentType::FindOperation(std::string_view operation) const {
    return Named(operations, operation);
}

const OperationInfo& ComponentType::RequireOperation(std::string_view operation) const {
    return Required(operations, name, "operation", operation);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

const ComponentType& ComponentType::Require(std::string_view name) {
    if (const ComponentType* type = Find(name)) return *type;
    std::vector<std::string_view> known;
    for (const auto& entry : Registry()) known.push_back(entry.first);
    throw Fault("there is no component \"{}\".{}", name, SuggestionFor(name, known));
}

std::vector<const ComponentType*> ComponentType::All() {
    std::vector<const ComponentType*> all;
    for (const auto& entry : Registry()) all.push_back(entry.second);
    return all;
}

// The first type of a name stays: `emplace` leaves the map as it was for a duplicate, and the
// answer is then false.
bool ComponentType::Register(const ComponentType& type) { return Registry().emplace(type.name, &type).second; }

Component* ComponentOf(const SceneObject& object, const ComponentType& type) {
    for (const auto& component : object.Components()) {
        // Types are compared by address, so a component whose type merely derives from this one
        // does not match.
        if (&component->Type() == &type) return component.get();
    }
    return nullptr;
}

void detail::ReadRecord(std::string_view name, const FieldList& fields, void* record, const Json& value,
                        FieldContext& context) {
    // Fields that the map leaves out keep their values. An unknown key throws, and fields set
    // before it stay set.
    for (const auto& entry : RequireMap(value).items()) {
        Required(fields, name, "field", entry.key()).Set(record, entry.value(), context);
    }
}

Json detail::WriteRecord(const FieldList& fields, void* record) {
    Json map = Json::object();
    for (const FieldInfo& field : fields) map[std::string(field.name)] = field.Get(record);
    return map;
}

}  // namespace korvane
