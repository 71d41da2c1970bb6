#include "platform/services/local/StandInFiles.h"

#include "platform/core/Fault.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/storage/JsonReader.h"
#include "platform/storage/UserFolder.h"

namespace korvane {

Json ReadStandInFile(std::string_view name) {
    return ReadJson(ReadFile(UserFolder::Path() / name).value_or("")).value_or(Json());
}

bool WriteStandInFile(std::string_view name, std::string_view bytes) {
    try {
        WriteFile(UserFolder::Path() / name, bytes);
        // Only a Fault is turned into an answer; any other exception still reaches the caller.
        return true;
    } catch (const Fault& fault) {
        Log::Warning("{}", fault.what());
        return false;
    }
}

}  // namespace korvane
