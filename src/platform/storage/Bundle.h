#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Assets.h"

namespace korvane {

/// Downloadable content: a zip file of baked assets under their usual paths, read in place. Its comment is its version
/// hash. Give it to `Assets::Mount` and its scenes and assets load like any others.
class Bundle : public AssetSource {
public:
    /// A bundle, or else why there is none.
    struct Opened {
        std::shared_ptr<const Bundle> bundle;
        std::string error;
    };

    /// Refuses a file that is no zip, has another version, or has an entry that points outside it or is huge.
    static Opened Open(const Path& file, std::string_view version);
    /// For a download, of whatever version. Every entry's checksum is tested too.
    static Opened FromBytes(std::string bytes);
    static std::string Pack(const std::map<std::string, std::string>& entries, std::string_view version);
    ~Bundle() override;

    std::string Version() const;
    /// In alphabetical order; all of them below "".
    std::vector<std::string> PathsBelow(std::string_view folder) const;
    std::vector<std::string> ScenePaths() const { return PathsBelow("scenes"); }
    bool Has(const std::string& path) const override { return entries.contains(path); }
    /// None when it is absent or damaged.
    std::optional<std::string> Read(const std::string& path) const override;

    /// The asset whose name ends in the part `name`: "Maps1" finds "Missions/Maps1". False when there is none.
    template <class T>
    Asset<T> Find(std::string_view name) const {
        const std::string ending = std::string("/").append(name).append(T::kExtension);
        for (const std::string& path : PathsBelow(T::kFolder)) {
            const std::optional<std::string> bytes = path.ends_with(ending) ? Read(path) : std::nullopt;
            if (bytes) return Asset<T>(std::shared_ptr<const T>(new T(T::Load(*bytes))), std::string(name));
        }
        return {};
    }

private:
    struct Archive;
    struct Entry {
        uint64_t index;
        uint64_t size;
    };

    explicit Bundle(std::unique_ptr<Archive> archive);
    static Opened Index(std::unique_ptr<Archive> archive);

    std::unique_ptr<Archive> archive;
    std::map<std::string, Entry> entries;
};

}  // namespace korvane
