/*
 * Turns numbers and vectors into the text that the tables hold, and writes finished tables as
 * property lists.
 */
#include "bake/tables/TableFile.h"

#include "platform/storage/PropertyList.h"

namespace korvane::bake {

std::string IntText(const Node& number) { return std::to_string(number.As<int>()); }

// Prints the shortest text that reads back as the same float, so 0.1 stays 0.1.
std::string FloatText(const Node& number) { return fmt::format("{}", number.As<float>()); }

std::string VectorText(Vec3 vector) { return fmt::format("{},{},{}", vector.x, vector.y, vector.z); }

void WriteTable(Job& job, std::string_view name, const Json& root) {
    job.Write(fmt::format("Plists/{}.plist", name), WritePropertyList(root));
}

}  // namespace korvane::bake
