/*
 * Gives a recipe its files while noting in one record what it touched. A read turns a path into a
 * key such as "content:models/crate.yaml", passes the key to DependOn, and only then asks the
 * workspace for bytes or names. Written paths and needed assets go into the same record, which has
 * the form that Ledger stores and compares.
 */
#include "bake/core/Job.h"

#include "bake/core/Workspace.h"
#include "platform/core/Assets.h"

namespace korvane::bake {
namespace {

/// Has nothing itself, but is asked about every asset before the folder is.
class AssetWatcher final : public AssetSource {
public:
    explicit AssetWatcher(Job& job) : job(job) {}

    bool Has(const std::string& path) const override {
        job.DependOn("asset:" + path);
        return false;
    }
    std::optional<std::string> Read(const std::string&) const override { return std::nullopt; }

private:
    // A plain reference, while the mounted watcher is shared with Assets: the job must outlive
    // every lookup made through it.
    Job& job;
};

// Keeps the order of the names. The folder "sounds" and the name "guns/mp5.yaml" give
// "sounds/guns/mp5.yaml"; an empty ending lets every name through.
std::vector<std::string> Below(const std::string& folder, const std::vector<std::string>& names,
                               std::string_view ending) {
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        if (name.ends_with(ending)) paths.push_back(Path(folder) / name);
    }
    return paths;
}

}  // namespace

Job::Job(Workspace& workspace, std::string source, std::string name)
    : workspace(workspace), source(std::move(source)), name(std::move(name)) {}

void Job::DependOn(const std::string& input) { record.inputs[input] = workspace.Fingerprint(input); }

std::string Job::Read(const std::string& input, const Node& askedBy) {
    // Noted before the read, so that the record holds the input even when the file is missing.
    DependOn(input);
    if (auto bytes = ReadFile(workspace.Locate(input))) return std::move(*bytes);
    askedBy.Fail("there is no {}", Replace(input, ":", " file "));
}

Node Job::Load(const std::string& path, const Node& askedBy) {
    // Parsed once per job. A failed read or parse throws before anything is kept.
    if (!documents.contains(path)) documents.emplace(path, Node::Parse(ReadContent(path, askedBy), "content/" + path));
    return documents[path];
}

std::string Job::ReadContent(const std::string& path, const Node& askedBy) { return Read("content:" + path, askedBy); }

std::string Job::ReadAsset(const std::string& path, const Node& askedBy) { return Read("asset:" + path, askedBy); }

std::string Job::ReadSystemFile(const Path& path) { return Read("system:" + path.string(), {}); }

bool Job::HasContent(const std::string& path) {
    DependOn("has:content:" + path);
    return std::filesystem::is_regular_file(workspace.Locate("content:" + path));
}

bool Job::HasAsset(const std::string& path) {
    DependOn("has:asset:" + path);
    return std::filesystem::is_regular_file(workspace.OutputPath(path));
}

std::vector<std::string> Job::ListContent(const std::string& folder, std::string_view ending) {
    DependOn("list:content:" + folder);
    return Below(folder, workspace.List("content:" + folder), ending);
}

std::vector<std::string> Job::ListAssets(const std::string& folder) {
    DependOn("list:asset:" + folder);
    return Below(folder, workspace.List("asset:" + folder), "");
}

const Path& Job::AssetFolder() const { return workspace.AssetFolder(); }

void Job::WatchEngine() { Assets::Mount(std::make_shared<AssetWatcher>(*this)); }

void Job::Write(const std::string& path, std::string_view bytes) {
    // Checked first, so that a refused path neither touches the disk nor enters the record.
    if (!StaysInside(path)) throw Fault("\"{}\" lies outside the asset folder", path);
    WriteFile(workspace.OutputPath(path), bytes);
    record.outputs.insert(path);
}

// The first place that asked for an asset is kept; later requests for it change nothing.
void Job::Need(const std::string& path, const Node& askedBy) { record.needs.emplace(path, askedBy.Where()); }

}  // namespace korvane::bake
