#pragma once

#include <optional>
#include <set>
#include <string>

#include "bake/core/Job.h"

namespace korvane::bake {

/// Remembers each job's last run. With a cache folder it also keeps the outputs of every run, so that another
/// checkout or branch with the same inputs copies them instead of baking.
class Ledger {
public:
    Ledger(Workspace& workspace, Path cache);

    std::optional<JobRecord> Find(const std::string& job) const;
    void Store(const std::string& job, const JobRecord& record) const;
    /// Removes the job's record and its outputs.
    void Erase(const std::string& job) const;
    /// Erases every job that is not one of these.
    void KeepOnly(const std::set<std::string>& jobs) const;

    bool IsCurrent(const JobRecord& record) const;
    bool RestoreFromCache(const std::string& job) const;

private:
    Path RecordFile(const std::string& job) const;
    bool InputsMatch(const JobRecord& record) const;
    void EraseRecordFile(const Path& file) const;

    Workspace& workspace;
    Path cache;
};

}  // namespace korvane::bake
