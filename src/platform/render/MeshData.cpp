#include "platform/render/MeshData.h"

#include "platform/core/Bytes.h"
#include "platform/render/Patterns.h"

namespace korvane {
namespace {

constexpr float kBrightestBakedLight = 4;

void Require(bool sound) {
    if (!sound) throw Fault("the mesh points outside itself");
}

void Validate(const MeshData& mesh) {
    Require(mesh.bones.size() <= MeshData::kMaxBones);
    const size_t bones = std::max<size_t>(mesh.bones.size(), 1);
    Require(std::ranges::all_of(mesh.indices, [&](uint32_t index) { return index < mesh.vertices.size(); }));
    for (const MeshVertex& vertex : mesh.vertices) {
        Require(vertex.surface < kSurfaceKinds && vertex.bone < bones && vertex.secondBone < bones);
    }
    for (const MeshChunk& chunk : mesh.chunks) {
        for (const MeshLevel& level : chunk.levels) {
            for (const MeshPart& part : level.parts) {
                Require(size_t{part.firstIndex} + part.indexCount <= mesh.indices.size());
            }
        }
    }
}

template <class T, class WriteOne>
void WriteEach(ByteWriter& out, const std::vector<T>& items, WriteOne write) {
    out.Write(static_cast<uint32_t>(items.size()));
    for (const T& item : items) write(item);
}

template <class T, class ReadOne>
void ReadEach(ByteReader& in, std::vector<T>& items, ReadOne read) {
    for (size_t left = in.ReadCount(); left > 0; --left) read(items.emplace_back());
}

}  // namespace

PackedColor PackBakedLight(const Vec3& lamps, float openness) {
    const Vec3 root = glm::sqrt(glm::max(lamps, 0.f) / kBrightestBakedLight);
    return Pack({root.r, root.g, root.b, openness});
}

float LampFalloff(float distance, float range) {
    if (distance >= range) return 0;
    const float share = distance * distance / (range * range);
    return (1 - share) * (1 - share) / (1 + 4 * share);
}

void MeshData::ComputeBounds() {
    bounds = {};
    for (MeshChunk& chunk : chunks) {
        chunk.bounds = {};
        for (const MeshLevel& level : chunk.levels) {
            for (const MeshPart& part : level.parts) {
                for (uint32_t i = 0; i < part.indexCount; ++i) {
                    chunk.bounds.Add(vertices[indices[part.firstIndex + i]].position);
                }
            }
        }
        if (!chunk.bounds.IsEmpty()) bounds.Add(chunk.BoundsOfCopies());
    }
}

Bounds MeshChunk::BoundsOfCopies() const {
    if (instances.empty()) return bounds;
    Bounds all;
    for (const MeshInstance& copy : instances)
        all.Add(bounds.Transformed(Compose(copy.position, copy.rotation, copy.scale)));
    return all;
}

std::string MeshData::Save() const {
    ByteWriter out;
    out.Write(vertices);
    out.Write(indices);
    WriteEach(out, materials, [&](const Material& material) { out.Write(material.Name()); });
    WriteEach(out, chunks, [&](const MeshChunk& chunk) {
        out.Write(chunk.bounds);
        WriteEach(out, chunk.levels, [&](const MeshLevel& level) {
            out.Write(level.distance);
            out.Write(level.parts);
        });
        out.Write(chunk.instances);
        out.Write<uint8_t>(chunk.castsShadow);
    });
    WriteEach(out, bones, [&](const MeshBone& bone) {
        out.Write(bone.name);
        out.Write(bone.inverseBind);
    });
    out.Write(bounds);
    out.Write<uint8_t>(fixed);
    return std::move(out.bytes);
}

MeshData MeshData::Load(std::string_view bytes) {
    ByteReader in(bytes);
    MeshData mesh;
    in.Read(mesh.vertices);
    in.Read(mesh.indices);
    ReadEach(in, mesh.materials, [&](Material& material) { material = Material(in.Read<std::string>()); });
    ReadEach(in, mesh.chunks, [&](MeshChunk& chunk) {
        in.Read(chunk.bounds);
        ReadEach(in, chunk.levels, [&](MeshLevel& level) {
            in.Read(level.distance);
            in.Read(level.parts);
        });
        in.Read(chunk.instances);
        chunk.castsShadow = in.Read<uint8_t>();
    });
    ReadEach(in, mesh.bones, [&](MeshBone& bone) {
        in.Read(bone.name);
        in.Read(bone.inverseBind);
    });
    in.Read(mesh.bounds);
    mesh.fixed = in.Read<uint8_t>();
    Validate(mesh);
    return mesh;
}

}  // namespace korvane
