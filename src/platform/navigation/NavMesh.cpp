#include "platform/navigation/NavMesh.h"

#include "platform/core/Bytes.h"

namespace korvane {

std::string NavMeshData::Save() const {
    ByteWriter writer;
    writer.Write(origin);
    writer.Write(tileSize);
    writer.Write(tiles);
    return std::move(writer.bytes);
}

NavMeshData NavMeshData::Load(std::string_view bytes) {
    ByteReader reader(bytes);
    NavMeshData data;
    reader.Read(data.origin);
    reader.Read(data.tileSize);
    reader.Read(data.tiles);
    return data;
}

}  // namespace korvane
