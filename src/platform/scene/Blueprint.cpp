/*
 * Packs scenes and templates into compressed bytes and restores them. Save and Load mirror each
 * other field by field, so a change to the order or width of anything written has to be made in
 * both. Load checks each object's placement as it reads, before anything is built from it.
 * SetFields comes last, once all objects exist, and fills the components' fields, with
 * LinkedContext answering their references from the baked indices instead of searching by path.
 */
#include "platform/scene/Blueprint.h"

#include "platform/core/Bytes.h"
#include "platform/core/Compression.h"
#include "platform/scene/Fields.h"

namespace korvane {
namespace {

constexpr uint32_t kSignature = 0x3154564b;  // "KVT1"

// Hands out the baked links strictly in sequence, whatever path or type is asked for. The fields
// must therefore ask for references in the order and number that were baked; one request too many
// throws, but a changed order would quietly yield other objects.
class LinkedContext final : public FieldContext {
public:
    LinkedContext(const std::vector<SceneObject*>& objects, std::span<const int32_t> links)
        : objects(objects), links(links) {}

    SceneObject& Link(std::string_view path) override {
        SceneObject* object = Next();
        // A link of kNone means that no object was baked for this path, so the ordinary look-up
        // decides.
        return object ? *object : FieldContext::Link(path);
    }
    SceneObject* Nearest(const ComponentType&) override { return Next(); }
    bool Need(const std::string&) override { return true; }

private:
    SceneObject* Next() {
        if (links.empty()) throw Fault("the baked references do not fit this program");
        const int32_t index = links.front();
        links = links.subspan(1);
        // `at` checks the range, so an index beyond the built objects throws instead of reading
        // past the end.
        return index == Blueprint::kNone ? nullptr : objects.at(index);
    }

    const std::vector<SceneObject*>& objects;
    std::span<const int32_t> links;
};

void WritePart(ByteWriter& out, const Blueprint::Part& part) {
    out.Write(part.type->name);
    out.Write<uint8_t>(part.enabled);
    out.Write(part.links);
    out.Write(static_cast<uint32_t>(part.fields.size()));
    for (const Blueprint::Field& field : part.fields) {
        // Types and fields are stored by name, so reordering them in the program does not spoil
        // baked files; renaming or removing one makes ReadPart fail.
        out.Write(field.info->name);
        out.Write(Json::to_msgpack(field.value));
    }
}

Blueprint::Part ReadPart(ByteReader& in) {
    Blueprint::Part part{&ComponentType::Require(in.Read<std::string>())};
    part.enabled = in.Read<uint8_t>() != 0;
    in.Read(part.links);
    part.fields.resize(in.ReadCount());
    for (Blueprint::Field& field : part.fields) {
        field.info = &part.type->RequireField(in.Read<std::string>());
        field.value = Json::from_msgpack(in.Read<std::string>());
    }
    return part;
}

}  // namespace

std::string Blueprint::Save() const {
    ByteWriter out;
    out.Write(kSignature);
    out.Write(static_cast<uint32_t>(objects.size()));
    for (const Object& object : objects) {
        out.Write(object.name);
        out.Write(object.tag);
        out.Write<uint8_t>(object.active);
        out.Write(object.placement);
        out.Write(static_cast<uint32_t>(object.components.size()));
        for (const Part& part : object.components) WritePart(out, part);
    }
    return Compress(out.bytes);
}

Blueprint Blueprint::Load(std::string_view bytes) {
    const std::string whole = Decompress(bytes);
    ByteReader in(whole);
    if (in.Read<uint32_t>() != kSignature) throw Fault("this is no scene or template");

    Blueprint blueprint;
    for (size_t index = 0, count = in.ReadCount(); index < count; ++index) {
        Object& object = blueprint.objects.emplace_back();
        in.Read(object.name);
        in.Read(object.tag);
        object.active = in.Read<uint8_t>() != 0;
        in.Read(object.placement);
        const Placement& at = object.placement;
        // A parent has to come earlier in the list: object 0 can only have kNone, and object 3 can
        // have kNone or 0 to 2. This rules out cycles and lets objects be built in one pass with
        // the parent at hand.
        if (at.parent < kNone || at.parent >= static_cast<int32_t>(index) || at.layer < 0 || at.layer >= kLayerCount ||
            !IsFinite(at.position) || !IsFinite(at.rotation) || !IsFinite(at.scale)) {
            throw Fault("the object \"{}\" has an impossible place", object.name);
        }
        for (size_t left = in.ReadCount(); left > 0; --left) object.components.push_back(ReadPart(in));
    }
    return blueprint;
}

// `built` must match `objects` index by index, and each object's components must be in the order
// of its parts, since nothing here compares types.
void Blueprint::SetFields(const std::vector<SceneObject*>& built) const {
    for (size_t i = 0; i < objects.size(); ++i) {
        for (size_t j = 0; j < objects[i].components.size(); ++j) {
            const Part& part = objects[i].components[j];
            Component& component = *built[i]->Components()[j];
            // Each component starts with its own links. When a field throws, the rest of that
            // component's fields are skipped, but the links of the next component are not shifted.
            LinkedContext context(built, part.links);
            component.Guard([&] {
                for (const Field& field : part.fields) field.info->Set(&component, field.value, context);
            });
        }
    }
}

}  // namespace korvane
