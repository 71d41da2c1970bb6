/*
 * Stores analytics events as lines of JSON in a file. Send appends one line and, once the file has
 * grown too large, has its older half cut away; Events reads back what is left. The file is the
 * only state, so events carry over between runs.
 */
#include "platform/services/local/LocalAnalytics.h"

#include <fstream>

#include "platform/core/Calendar.h"
#include "platform/core/Files.h"
#include "platform/core/Global.h"
#include "platform/core/Strings.h"
#include "platform/services/local/StandInFiles.h"
#include "platform/storage/JsonReader.h"
#include "platform/storage/UserFolder.h"

namespace korvane {
namespace {

constexpr const char* kFileName = "analytics.jsonl";

Global<LocalAnalytics> analytics;

std::string ReadEvents() { return ReadFile(UserFolder::Path() / kFileName).value_or(""); }

void DropOlderHalf() {
    // The search starts half the limit before the end, and the cut falls after the next line
    // break, so no event is kept in part. At 524,300 bytes it starts at 262,156.
    const std::string lines = ReadEvents();
    const size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), LocalAnalytics::kLargestFile / 2));
    WriteStandInFile(kFileName, cut == lines.npos ? "" : lines.substr(cut + 1));
}

}  // namespace

Analytics& Analytics::Instance() { return *analytics; }

void LocalAnalytics::Send(std::string_view event, const Parameters& parameters) {
    // Starting from an object makes an event without parameters carry {} rather than null. A name
    // given twice keeps its last value.
    Json table = Json::object();
    for (const auto& [name, value] : parameters)
        table[name] = std::visit([](const auto& held) { return Json(held); }, value);
    const Json line = {
        {"time", Calendar::Format(Calendar::Universal(), "%FT%TZ")}, {"event", event}, {"parameters", table}};
    std::ofstream file(UserFolder::Path() / kFileName, std::ios::app);
    // The flush matters: DropOlderHalf reads the file anew and would otherwise miss this line.
    file << WriteJson(line) << std::endl;
    // The limit is made signed because tellp() gives -1 after a failure, which as an unsigned
    // number would look huge.
    if (file.tellp() > static_cast<std::streamoff>(kLargestFile)) DropOlderHalf();
}

std::vector<Json> LocalAnalytics::Events() {
    std::vector<Json> events;
    for (const std::string& line : Split(ReadEvents(), '\n')) {
        // Lines that do not parse are skipped, so one damaged line does not cost the others.
        if (std::optional<Json> event = ReadJson(line)) events.push_back(std::move(*event));
    }
    return events;
}

}  // namespace korvane
