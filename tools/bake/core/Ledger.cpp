/*
 * Keeps one JSON record per job in the work folder, in a file named by the hash of the job. A
 * cache entry lies under the hash of the job and then the hash of the record's text, with each
 * output named by the hash of its path. A record is judged by taking the fingerprints of its
 * inputs again and comparing them.
 */
#include "bake/core/Ledger.h"

#include "bake/core/Workspace.h"
#include "platform/core/Hash.h"

namespace korvane::bake {
namespace {

namespace fs = std::filesystem;

// The maps and the set are sorted, so equal records give equal text and therefore the same cache
// entry.
std::string Serialised(const JobRecord& record) {
    return Json{{"inputs", record.inputs}, {"outputs", record.outputs}, {"needs", record.needs}}.dump();
}

// A missing file counts as empty text, which does not parse and so gives no record, as broken JSON
// does.
std::optional<JobRecord> ReadRecord(const Path& file) {
    const Json json = Json::parse(ReadFile(file).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    return JobRecord{json.at("inputs"), json.at("outputs"), json.at("needs")};
}

void Copy(const Path& from, const Path& to) { WriteFile(to, ReadFile(from).value()); }

}  // namespace

Ledger::Ledger(Workspace& workspace, Path cache) : workspace(workspace), cache(std::move(cache)) {}

Path Ledger::RecordFile(const std::string& job) const { return workspace.WorkFolder() / "jobs" / ContentHash(job); }

std::optional<JobRecord> Ledger::Find(const std::string& job) const { return ReadRecord(RecordFile(job)); }

void Ledger::Store(const std::string& job, const JobRecord& record) const {
    const std::string text = Serialised(record);
    WriteFile(RecordFile(job), text);
    // The job's own record is already written here; only the copy in the cache is left out.
    if (cache.empty() || record.inputs.contains("baker:")) return;

    const Path entry = cache / ContentHash(job) / ContentHash(text);
    for (const std::string& output : record.outputs) Copy(workspace.OutputPath(output), entry / ContentHash(output));
    WriteFile(entry / "record", text);  // last, since it makes the entry count
}

// The outputs go before the record, because the record is the only list of them. Outputs that are
// already gone are no error.
void Ledger::EraseRecordFile(const Path& file) const {
    for (const std::string& output : ReadRecord(file).value_or(JobRecord{}).outputs) {
        fs::remove(workspace.OutputPath(output));
    }
    fs::remove(file);
}

void Ledger::Erase(const std::string& job) const { EraseRecordFile(RecordFile(job)); }

void Ledger::KeepOnly(const std::set<std::string>& jobs) const {
    std::set<Path> kept;
    for (const std::string& job : jobs) kept.insert(RecordFile(job));
    // With an error code, a missing folder gives an empty range instead of an exception.
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(workspace.WorkFolder() / "jobs", absent)) {
        if (!kept.contains(entry.path())) EraseRecordFile(entry.path());
    }
}

bool Ledger::InputsMatch(const JobRecord& record) const {
    return std::ranges::all_of(record.inputs,
                               [&](const auto& input) { return workspace.Fingerprint(input.first) == input.second; });
}

// A deleted output makes the job run again even when no input changed.
bool Ledger::IsCurrent(const JobRecord& record) const {
    const auto exists = [&](const std::string& output) { return fs::exists(workspace.OutputPath(output)); };
    return InputsMatch(record) && std::ranges::all_of(record.outputs, exists);
}

bool Ledger::RestoreFromCache(const std::string& job) const {
    if (cache.empty()) return false;
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(cache / ContentHash(job), absent)) {
        const auto record = ReadRecord(entry.path() / "record");
        if (!record || !InputsMatch(*record)) continue;
        for (const std::string& output : record->outputs) {
            Copy(entry.path() / ContentHash(output), workspace.OutputPath(output));
        }
        // Written after the outputs, so that a copy that throws leaves no new record behind.
        WriteFile(RecordFile(job), Serialised(*record));
        return true;
    }
    return false;
}

}  // namespace korvane::bake
