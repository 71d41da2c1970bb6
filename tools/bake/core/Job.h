#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/Node.h"
#include "platform/core/Files.h"

namespace korvane::bake {

class Workspace;

/// What one job read, wrote and needs. It is up to date for as long as all that it read is unchanged.
struct JobRecord {
    /// Each input, such as "content:models/crate.yaml", with its fingerprint.
    std::map<std::string, std::string> inputs;
    std::set<std::string> outputs;
    /// Assets that must exist once the bake is over, each with the place that asked for it.
    std::map<std::string, std::string> needs;
};

/// One run of a recipe, in a process of its own. All reading and writing goes through it, which is what makes the
/// bake incremental. Content paths are relative to content/, asset paths to the asset folder.
class Job {
public:
    Job(Workspace& workspace, std::string source, std::string name);

    /// The content file that the job is for: "sounds/guns/mp5.yaml". Empty for a recipe that runs once.
    const std::string& Source() const { return source; }
    /// That file's path below the recipe's folder, without extension: "guns/mp5".
    const std::string& Name() const { return name; }

    /// Parses a YAML file. When it is missing, the failure is reported at `askedBy`.
    Node Load(const std::string& path, const Node& askedBy = {});
    std::string ReadContent(const std::string& path, const Node& askedBy = {});
    bool HasContent(const std::string& path);
    /// The files at any depth below `folder` whose names end so, sorted, as content paths.
    std::vector<std::string> ListContent(const std::string& folder, std::string_view ending = ".yaml");

    /// What an earlier stage wrote.
    std::string ReadAsset(const std::string& path, const Node& askedBy = {});
    bool HasAsset(const std::string& path);
    std::vector<std::string> ListAssets(const std::string& folder);
    /// For an `Engine` started by the job. What it loads through `Assets` is recorded once `WatchEngine` is called.
    const Path& AssetFolder() const;
    void WatchEngine();

    /// A file of the system, such as a font.
    std::string ReadSystemFile(const Path& path);

    /// A path that begins with "work/" is for later stages only, and is not shipped.
    void Write(const std::string& path, std::string_view bytes);
    /// The bake fails at `askedBy` unless some job, of whatever stage, writes the asset.
    void Need(const std::string& path, const Node& askedBy);

    /// Notes an input by its key; see `Workspace::Fingerprint`.
    void DependOn(const std::string& input);
    const JobRecord& Record() const { return record; }

private:
    std::string Read(const std::string& input, const Node& askedBy);

    Workspace& workspace;
    std::string source;
    std::string name;
    JobRecord record;
    std::map<std::string, Node> documents;
};

}  // namespace korvane::bake
