/*
 * Packs a navigation mesh into one compressed string and unpacks it again.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/core/Bytes.h"
#include "platform/core/Compression.h"

namespace korvane {

std::string NavMeshData::Save() const {
    ByteWriter writer;
    writer.Write(origin);
    writer.Write(tileSize);
    writer.Write(tiles);
    return Compress(writer.bytes);
}

NavMeshData NavMeshData::Load(std::string_view bytes) {
    const std::string whole = Decompress(bytes);
    ByteReader reader(whole);
    NavMeshData data;
    // The fields are read in the order in which Save writes them, so a change to one needs the
    // same change in the other.
    reader.Read(data.origin);
    reader.Read(data.tileSize);
    reader.Read(data.tiles);
    return data;
}

}  // namespace korvane
