#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Strings.h"

namespace korvane::bake {

/// The folders of a bake, and the state of everything in them that a job can depend on.
class Workspace {
public:
    Workspace(Path checkout, Path content, Path assets);

    const Path& AssetFolder() const { return assets; }
    /// Beside the assets: the jobs' records, and the files for later stages.
    const Path& WorkFolder() const { return work; }
    Path OutputPath(const std::string& path) const;

    /// An input is "KIND:PATH". The kinds `content`, `asset`, `code` and `system` name a file or a whole folder;
    /// "list:INPUT" stands for the names in a folder, "has:INPUT" for whether a file exists, and "baker:" for this
    /// build of the baker.
    Path Locate(const std::string& input) const;
    /// Changes whenever the input does.
    const std::string& Fingerprint(const std::string& input);
    /// The files at any depth below a folder, relative to it and sorted.
    std::vector<std::string> List(const std::string& input) const;

    /// Assets change between stages.
    void ForgetAssets();

private:
    std::string Measure(const std::string& input) const;

    Path checkout, content, assets, work;
    StringMap<std::string> fingerprints;
};

}  // namespace korvane::bake
