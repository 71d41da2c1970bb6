/*
 * Turns input strings into paths and fingerprints. Fingerprint answers from its cache and
 * otherwise calls Measure, which splits off the kind, finds the file or folder through Locate and
 * hashes what is there. A cached answer stands even if the disk changes, so ForgetAssets has to
 * run after assets are written and before they are asked about again.
 */
#include "bake/core/Workspace.h"

#include <fmt/core.h>

#include "platform/core/Hash.h"

namespace korvane::bake {
namespace {

namespace fs = std::filesystem;

// Splits at the first colon only: "list:content:trees" gives "list" and "content:trees", which is
// itself an input. Without a colon, npos + 1 wraps to 0 and both halves are the whole string.
std::pair<std::string, std::string> KindAndPath(const std::string& input) {
    const size_t colon = input.find(':');
    return {input.substr(0, colon), input.substr(colon + 1)};
}

std::string HashOfFile(const Path& path) {
    const auto bytes = ReadFile(path);
    return bytes ? ContentHash(*bytes) : "absent";
}

}  // namespace

// Appending "" and taking the parent drops a trailing slash, which would otherwise put "-work"
// inside the folder. `work` reads the finished member, so `assets` must stay declared before it.
Workspace::Workspace(Path checkout, Path content, Path assets)
    : checkout(std::move(checkout)),
      content(std::move(content)),
      assets(fs::absolute(assets / "").lexically_normal().parent_path()),
      work(this->assets.string() + "-work") {}

Path Workspace::OutputPath(const std::string& path) const { return (path.starts_with("work/") ? work : assets) / path; }

Path Workspace::Locate(const std::string& input) const {
    const auto [kind, path] = KindAndPath(input);
    if (kind == "content") return content / path;
    if (kind == "asset") return OutputPath(path);
    return kind == "code" ? checkout / path : Path(path);
}

std::vector<std::string> Workspace::List(const std::string& input) const {
    const Path folder = Locate(input);
    std::vector<std::string> names;
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder));
    }
    // Directory order is unspecified; unsorted names could change the hash of an unchanged folder.
    std::ranges::sort(names);
    return names;
}

const std::string& Workspace::Fingerprint(const std::string& input) {
    const auto known = fingerprints.find(input);
    return known != fingerprints.end() ? known->second : fingerprints[input] = Measure(input);
}

std::string Workspace::Measure(const std::string& input) const {
    const auto [kind, rest] = KindAndPath(input);
    if (kind == "list") return ContentHash(Join(List(rest), "\n"));
    if (kind == "has") return fs::is_regular_file(Locate(rest)) ? "present" : "absent";
    if (kind == "baker") return fmt::format("{}", fs::last_write_time("/proc/self/exe").time_since_epoch().count());

    const Path path = Locate(input);
    if (!fs::is_directory(path)) return HashOfFile(path);
    std::string all;
    for (const std::string& name : List(input)) all += name + HashOfFile(path / name);
    return ContentHash(all);
}

void Workspace::ForgetAssets() {
    // Searches the whole key, to catch "list:asset:" and "has:asset:" as well.
    std::erase_if(fingerprints, [](const auto& entry) { return Contains(entry.first, "asset:"); });
}

}  // namespace korvane::bake
