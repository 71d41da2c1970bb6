/*
 * Turns a mesh into a compact file and back, and works out its bounds and baked light. `Save`
 * splits the fields into planes of bytes and compresses the whole; `Load` undoes this in the same
 * order and checks the result before handing it out. Positions are rounded to a grid and normals
 * to 16 bits, while picture coordinates, colours and indices come back exactly. `Save` stores the
 * bounds as it finds them, so `ComputeBounds` has to run first if the geometry has changed.
 */
#include "platform/render/MeshData.h"

#include <bit>
#include <cstring>

#include "platform/core/Bytes.h"
#include "platform/core/Compression.h"
#include "platform/render/Patterns.h"

namespace korvane {
namespace {

constexpr float kBrightestBakedLight = 4;

void Require(bool sound) {
    if (!sound) throw Fault("the mesh points outside itself");
}

// Checks what is later used as an index: bones, surfaces, vertices and each part's run of indices.
// A part's material is not checked here; `MeshRenderer::MaterialAt` answers a slot that doesn't
// exist with the ordinary material.
void Validate(const MeshData& mesh) {
    Require(mesh.bones.size() <= MeshData::kMaxBones);
    // A mesh without bones counts as having one, so that the vertices' default bone 0 passes.
    const size_t bones = std::max<size_t>(mesh.bones.size(), 1);
    Require(std::ranges::all_of(mesh.indices, [&](uint32_t index) { return index < mesh.vertices.size(); }));
    for (const MeshVertex& vertex : mesh.vertices) {
        Require(vertex.surface < kSurfaceKinds && vertex.bone < bones && vertex.secondBone < bones);
    }
    for (const MeshChunk& chunk : mesh.chunks) {
        for (const MeshLevel& level : chunk.levels) {
            for (const MeshPart& part : level.parts) {
                // Widened before adding, as the sum of two 32-bit numbers could wrap round to a
                // small one and pass.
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

// The file is compressed as a whole. Before that, the vertices are laid out field by field and each field's bytes by
// their place in the number, positions and indices as the step from the one before: neighbours in a mesh lie close
// together, so most of those bytes are zeros and repeats, which squeeze to almost nothing.

constexpr uint32_t kFileTag = 0x4853454Du;  // "MESH"
// `Load` refuses any other number, so raise it with every change to what `Save` writes.
constexpr uint32_t kFileVersion = 2;
/// Positions are kept to this many steps across the mesh's largest side, each step a power of two: a tenth of a
/// millimetre in a place, far less in a gun. Never finer than a float can tell apart, where the grid loses nothing.
constexpr int kStepsAcross = 1 << 23;
constexpr float kNormalScale = 32767;

// Folds the sign into the lowest bit: 0, -1, 1, -2 become 0, 1, 2, 3. A small step either way thus
// keeps its upper bytes zero, where a plain -1 would fill all four.
uint32_t Zigzag(int32_t value) { return (static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31); }
int32_t Unzigzag(uint32_t value) { return static_cast<int32_t>(value >> 1) ^ -static_cast<int32_t>(value & 1); }

/// Each value's lowest bytes first, then the next ones up, and so on.
template <std::unsigned_integral T>
void WritePlanes(ByteWriter& out, const std::vector<T>& values) {
    std::string planes(values.size() * sizeof(T), '\0');
    for (size_t i = 0; i < values.size(); ++i) {
        for (size_t byte = 0; byte < sizeof(T); ++byte) {
            // The 16-bit values 0x0102 and 0x0304 come out as the bytes 02 04 01 03.
            planes[byte * values.size() + i] = static_cast<char>(values[i] >> (8 * byte));
        }
    }
    out.WriteBytes(planes);
}

/// What `WritePlanes` wrote, read a value at a time, so that a vertex is put together in one go.
template <std::unsigned_integral T>
class Planes {
public:
    // Keeps only a pointer to the bytes it was given, which must outlive it. Building one moves
    // the reader on, so the order in which they are declared has to be the order of the file.
    Planes(ByteReader& in, size_t count)
        : planes(reinterpret_cast<const uint8_t*>(in.ReadBytes(count * sizeof(T)).data())), count(count) {}

    T operator[](size_t i) const {
        T value = 0;
        for (size_t byte = 0; byte < sizeof(T); ++byte)
            value |= static_cast<T>(T{planes[byte * count + i]} << (8 * byte));
        return value;
    }

private:
    const uint8_t* planes;
    size_t count;
};

/// Each value as its step from the one before.
template <class T, class Take>
std::vector<uint32_t> Steps(const std::vector<T>& items, Take take) {
    std::vector<uint32_t> steps(items.size());
    uint32_t previous = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const uint32_t value = take(items[i]);
        // The subtraction may wrap, and adding the step back wraps the same way, so any two values
        // will do. The values 5, 7, 6 give the steps 5, 2, -1, stored as 10, 4, 1.
        steps[i] = Zigzag(static_cast<int32_t>(value - previous));
        previous = value;
    }
    return steps;
}

template <class T, class Take>
std::vector<T> Each(const std::vector<MeshVertex>& vertices, Take take) {
    std::vector<T> values(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) values[i] = take(vertices[i]);
    return values;
}

/// The power of two that splits the largest side into `kStepsAcross`, or else the spacing of floats out at the
/// furthest vertex.
float PositionStep(const std::vector<MeshVertex>& vertices) {
    Bounds all;
    for (const MeshVertex& vertex : vertices) {
        if (!IsFinite(vertex.position)) throw Fault("a vertex lies nowhere");
        all.Add(vertex.position);
    }
    // Without vertices the size of the step doesn't matter, but `ReadVertices` refuses one that is
    // not above zero.
    if (all.IsEmpty()) return 1;
    constexpr int kStepBits = std::countr_zero(unsigned{kStepsAcross});
    constexpr int kFloatBits = std::numeric_limits<float>::digits;
    const Vec3 size = all.Size(), furthest = glm::max(glm::abs(all.min), glm::abs(all.max));
    const float side = std::max({size.x, size.y, size.z}), reach = std::max({furthest.x, furthest.y, furthest.z});
    constexpr int kFinest = std::numeric_limits<float>::min_exponent - 1;
    // The coarser step wins. A mesh 100 m wide that reaches 100 m from the origin gets 2^-16 from
    // its side against 2^-17 from its reach; one 1 m wide but 1000 m out gets 2^-22 against 2^-14.
    // `kFinest` stands in where a length is zero, which has no logarithm.
    const int exponent = std::max({side > 0 ? std::ilogb(side) + 1 - kStepBits : kFinest,
                                   reach > 0 ? std::ilogb(reach) + 1 - kFloatBits : kFinest, kFinest});
    return std::ldexp(1.f, exponent);
}

int32_t OnGrid(float value, float step) {
    const double steps = std::round(static_cast<double>(value) / step);
    // Up to 2^24 a float holds every whole number, so the grid position turns back into a float
    // without loss. Written as a negation, the test also catches NaN.
    if (!(std::abs(steps) <= double{1 << 24})) throw Fault("a vertex lies off the grid");
    return static_cast<int32_t>(steps);
}

uint32_t BitsOf(float value) { return std::bit_cast<uint32_t>(value); }
uint32_t BitsOf(PackedColor color) { return std::bit_cast<uint32_t>(color); }

// `WriteVertices` and `ReadVertices` copy everything from `surface` on as one 64-bit number, so a
// field added there must take the place of unused bytes.
static_assert(sizeof(MeshVertex) - offsetof(MeshVertex, surface) == sizeof(uint64_t), "the vertex ends in 8 bytes");

void WriteVertices(ByteWriter& out, const std::vector<MeshVertex>& vertices) {
    out.Write(static_cast<uint32_t>(vertices.size()));
    const float step = PositionStep(vertices);
    out.Write(step);
    for (int axis = 0; axis < 3; ++axis) {
        WritePlanes(out, Steps(vertices, [&](const MeshVertex& v) {
                        return static_cast<uint32_t>(OnGrid(v.position[axis], step));
                    }));
    }
    for (int axis = 0; axis < 3; ++axis) {
        WritePlanes(out, Each<uint16_t>(vertices, [&](const MeshVertex& v) {
                        const float scaled = std::round(std::clamp(v.normal[axis], -1.f, 1.f) * kNormalScale);
                        return static_cast<uint16_t>(static_cast<int16_t>(scaled));
                    }));
    }
    for (int axis = 0; axis < 2; ++axis) {
        // The steps are between the floats' bit patterns, not their values, so nothing is rounded;
        // close numbers of one sign have close patterns.
        WritePlanes(out, Steps(vertices, [&](const MeshVertex& v) { return BitsOf(v.uv[axis]); }));
    }
    WritePlanes(out, Each<uint32_t>(vertices, [](const MeshVertex& v) { return BitsOf(v.color); }));
    WritePlanes(out, Each<uint32_t>(vertices, [](const MeshVertex& v) { return BitsOf(v.light); }));
    WritePlanes(out, Each<uint64_t>(vertices, [](const MeshVertex& v) {
                    uint64_t bytes = 0;
                    std::memcpy(&bytes, &v.surface, sizeof bytes);
                    return bytes;
                }));
}

std::vector<MeshVertex> ReadVertices(ByteReader& in) {
    const size_t count = in.ReadCount();  // every vertex takes at least a byte in each field
    const float step = in.Read<float>();
    if (!(step > 0) || !std::isfinite(step)) throw Fault("the mesh has no grid for its vertices");
    const Planes<uint32_t> x(in, count), y(in, count), z(in, count);
    const Planes<uint16_t> normalX(in, count), normalY(in, count), normalZ(in, count);
    const Planes<uint32_t> u(in, count), v(in, count), colors(in, count), lights(in, count);
    const Planes<uint64_t> bytes(in, count);

    std::vector<MeshVertex> vertices(count);
    glm::u32vec3 grid{};
    glm::u32vec2 uv{};
    for (size_t i = 0; i < count; ++i) {
        MeshVertex& vertex = vertices[i];
        // Running sums, which undo `Steps`. They are unsigned because they may wrap on the way;
        // the signed cast below brings negative positions back.
        grid += glm::u32vec3(Unzigzag(x[i]), Unzigzag(y[i]), Unzigzag(z[i]));
        vertex.position = Vec3(glm::i32vec3(grid)) * step;
        vertex.normal =
            Vec3(static_cast<int16_t>(normalX[i]), static_cast<int16_t>(normalY[i]), static_cast<int16_t>(normalZ[i])) /
            kNormalScale;
        uv += glm::u32vec2(Unzigzag(u[i]), Unzigzag(v[i]));
        vertex.uv = {std::bit_cast<float>(uv.x), std::bit_cast<float>(uv.y)};
        vertex.color = std::bit_cast<PackedColor>(colors[i]);
        vertex.light = std::bit_cast<PackedColor>(lights[i]);
        const uint64_t rest = bytes[i];
        std::memcpy(&vertex.surface, &rest, sizeof rest);
    }
    return vertices;
}

}  // namespace

PackedColor PackBakedLight(const Vec3& lamps, float openness) {
    // The root gives dim light more of the byte's steps: 1 becomes 0.5 and is stored as 128, where
    // a straight share would give 64. Negative light is cut to 0 first, as it has no real root,
    // and `Pack` clamps what exceeds the brightest.
    const Vec3 root = glm::sqrt(glm::max(lamps, 0.f) / kBrightestBakedLight);
    return Pack({root.r, root.g, root.b, openness});
}

float LampFalloff(float distance, float range) {
    // Also keeps a range of 0 from dividing by zero, and the curve below from rising again beyond
    // the range.
    if (distance >= range) return 0;
    const float share = distance * distance / (range * range);
    // Falls smoothly to 0 at the range: at 5 m of 10 the share is 0.25, so 0.5625 / 2, or about
    // 0.28, arrives.
    return (1 - share) * (1 - share) / (1 + 4 * share);
}

void MeshData::ComputeBounds() {
    bounds = {};
    for (MeshChunk& chunk : chunks) {
        chunk.bounds = {};
        for (const MeshLevel& level : chunk.levels) {
            for (const MeshPart& part : level.parts) {
                // Goes through the indices, so vertices that no part uses don't widen the box.
                for (uint32_t i = 0; i < part.indexCount; ++i) {
                    chunk.bounds.Add(vertices[indices[part.firstIndex + i]].position);
                }
            }
        }
        // The chunk's own box must be finished by now, as `BoundsOfCopies` starts from it. A chunk
        // without triangles adds nothing to the whole.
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

// Call it while the vertices and indices are still held; once they are let go, it would write
// empty lists.
std::string MeshData::Save() const {
    ByteWriter out;
    out.Write(kFileTag);
    out.Write(kFileVersion);
    WriteVertices(out, vertices);
    out.Write(static_cast<uint32_t>(indices.size()));
    WritePlanes(out, Steps(indices, [](uint32_t index) { return index; }));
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
    return Compress(out.bytes);
}

MeshData MeshData::Load(std::string_view bytes) {
    const std::string whole = Decompress(bytes);
    ByteReader in(whole);
    if (in.Read<uint32_t>() != kFileTag || in.Read<uint32_t>() != kFileVersion)
        throw Fault("it is no mesh of this game");
    MeshData mesh;
    mesh.vertices = ReadVertices(in);
    const size_t indexCount = in.ReadCount();
    const Planes<uint32_t> indexSteps(in, indexCount);
    mesh.indices.resize(indexCount);
    for (uint32_t i = 0, index = 0; i < indexCount; ++i) mesh.indices[i] = index += Unzigzag(indexSteps[i]);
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
    // Comes last because it compares the lists with each other and needs them all read.
    Validate(mesh);
    return mesh;
}

}  // namespace korvane
