#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Files.h"

namespace korvane {

/// Somewhere else that assets can come from, such as a downloaded bundle.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual bool Has(const std::string& path) const = 0;
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
};

/// The baked, read-only files. Paths are relative to the asset folder: "sounds/ui/press.sound".
namespace Assets {

/// Where the baker or the installer put them, found from the running program.
Path DefaultFolder();
void SetFolder(Path folder);
const Path& Folder();

/// A mounted source is asked before the folder, the newest first.
void Mount(std::shared_ptr<const AssetSource> source);
void Unmount(const AssetSource& source);

bool Exists(const std::string& path);
std::optional<std::string> TryRead(const std::string& path);
/// Throws a `Fault` when there is no such asset.
std::string Read(const std::string& path);

/// Forgets the loaded assets that no handle holds. The engine does this after each scene change.
void ReleaseUnused();

using Loader = std::shared_ptr<const void> (*)(std::string_view bytes);
std::shared_ptr<const void> LoadOnce(const std::string& path, Loader load);

}  // namespace Assets

/// A named asset, loaded on first use and shared by all its handles. `T` says where it lives and how it is read:
///
///     struct MeshData {
///         static constexpr std::string_view kFolder = "models", kExtension = ".mesh";
///         static MeshData Load(std::string_view bytes);
///     };
///
/// With `static constexpr bool kPreload = true`, a field of this type loads with its scene.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string name) : name(std::move(name)) {}
    /// Something made while the game runs, such as a downloaded picture.
    explicit Asset(std::shared_ptr<const T> made, std::string name = "")
        : name(std::move(name)), data(std::move(made)) {}

    static std::string PathOf(std::string_view name) {
        return std::string(T::kFolder).append("/").append(name).append(T::kExtension);
    }

    const std::string& Name() const { return name; }
    /// Whether it names anything.
    explicit operator bool() const { return data || !name.empty(); }
    /// Whether what it names is there to be loaded.
    bool Exists() const { return data || (!name.empty() && Assets::Exists(PathOf(name))); }

    /// Throws a `Fault` when the asset is unnamed, missing or damaged.
    const std::shared_ptr<const T>& Shared() const {
        if (!data) data = std::static_pointer_cast<const T>(Assets::LoadOnce(PathOf(name), Load));
        return data;
    }
    const T& operator*() const { return *Shared(); }
    const T* operator->() const { return Shared().get(); }

    bool operator==(const Asset& other) const { return name == other.name && (!name.empty() || data == other.data); }

private:
    static std::shared_ptr<const void> Load(std::string_view bytes) {
        return std::shared_ptr<const T>(new T(T::Load(bytes)));
    }

    std::string name;
    mutable std::shared_ptr<const T> data;
};

}  // namespace korvane
