/*
 * Packs asset entries into the bytes of a zip, and opens such zips to read their entries on
 * demand. Open and FromBytes differ in where the zip comes from, but both end in Index, which
 * tests names and sizes and builds the path map that PathsBelow and Read use. Open then compares
 * the version, while FromBytes reads all entries once. The Archive lives as long as the bundle,
 * because Read goes back to its zip handle.
 */
#include "platform/storage/Bundle.h"

#include <zip.h>

#include "platform/core/Fault.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"

namespace korvane {
namespace {

// The shift is done in int: 512 << 20 is 536,870,912 and fits, but 2048 << 20 would not, so a
// larger limit needs a wider operand.
constexpr uint64_t kLargestContent = 512 << 20;  // unpacked, all entries together
constexpr time_t kEntryTime = 1'000'000'000;     // fixed, so that equal content packs to equal bytes

using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;

}  // namespace

// Members are destroyed in reverse order, so the handle is discarded before the bytes it may still
// point into. Keep `bytes` declared first.
struct Bundle::Archive {
    std::string bytes;
    ZipHandle zip{nullptr, zip_discard};
};

Bundle::Bundle(std::unique_ptr<Archive> archive) : archive(std::move(archive)) {}

Bundle::~Bundle() = default;

Bundle::Opened Bundle::Open(const Path& file, std::string_view version) {
    if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored)) {
        return {.error = fmt::format("There is no bundle {}", file.filename().string())};
    }
    auto archive = std::make_unique<Archive>();
    // A failed open leaves the handle null, which Index reports as no bundle.
    archive->zip.reset(zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr));
    Opened opened = Index(std::move(archive));
    if (opened.bundle && opened.bundle->Version() != version) return {.error = "The bundle is of another version"};
    return opened;
}

Bundle::Opened Bundle::FromBytes(std::string bytes) {
    auto archive = std::make_unique<Archive>();
    // libzip does not copy this buffer, so the bytes must be in their final place before their
    // address is taken. The archive is on the heap, so handing its pointer to Index does not move
    // them.
    archive->bytes = std::move(bytes);
    if (zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, nullptr)) {
        archive->zip.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr));
        // An open that succeeds takes over the source; after one that fails it is still ours to
        // free.
        if (!archive->zip) zip_source_free(source);
    }
    Opened opened = Index(std::move(archive));
    if (!opened.bundle) return opened;
    for (const auto& [path, entry] : opened.bundle->entries) {
        if (!opened.bundle->Read(path)) return {.error = "The bundle is damaged"};
    }
    return opened;
}

Bundle::Opened Bundle::Index(std::unique_ptr<Archive> archive) {
    zip_t* const zip = archive->zip.get();
    const zip_int64_t count = zip ? zip_get_num_entries(zip, 0) : 0;
    if (count <= 0) return {.error = "The file is no bundle"};
    // The constructor is private, so make_shared could not call it.
    const std::shared_ptr<Bundle> bundle(new Bundle(std::move(archive)));
    uint64_t room = kLargestContent;
    for (uint64_t index = 0; index < static_cast<uint64_t>(count); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip, index, 0, &entry) != 0) return {.error = "The bundle is damaged"};
        const std::string name = entry.name;
        if (!StaysInside(name) || Contains(name, "\\")) return {.error = "An entry points outside the bundle"};
        // Comparing with the room left, rather than adding up a total, cannot overflow whatever
        // size an entry claims. After an entry of 300 MiB, 212 MiB are left, so a second one of
        // 300 MiB is refused.
        if (entry.size > room) return {.error = "The bundle is too large"};
        room -= entry.size;
        // Names ending in a slash are folders: they are checked like the rest but not listed.
        if (!name.ends_with('/')) bundle->entries[name] = {index, entry.size};
    }
    return {.bundle = bundle};
}

std::string Bundle::Pack(const std::map<std::string, std::string>& entries, std::string_view version) {
    const TemporaryFolder folder;
    const Path file = folder.Location() / "bundle.zip";
    ZipHandle zip(zip_open(file.c_str(), ZIP_CREATE, nullptr), zip_discard);
    if (!zip) throw Fault("a bundle cannot be made");
    for (const auto& [path, bytes] : entries) {
        // The bytes are not copied here and are read only by zip_close, so `entries` must stay
        // unchanged until then.
        zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip.get(), path.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            throw Fault("{} cannot be put into a bundle: {}", path, zip_strerror(zip.get()));
        }
        zip_file_set_mtime(zip.get(), static_cast<uint64_t>(index), kEntryTime, 0);
    }
    zip_set_archive_comment(zip.get(), version.data(), static_cast<zip_uint16_t>(version.size()));
    // Closing writes the file and, on success, frees the handle, so the pointer is released to
    // avoid a second free. On failure the handle stays ours, and its deleter discards it after the
    // message is built.
    if (zip_close(zip.get()) != 0) throw Fault("a bundle cannot be written: {}", zip_strerror(zip.get()));
    (void)zip.release();
    return ReadFile(file).value_or("");
}

std::string Bundle::Version() const {
    const char* comment = zip_get_archive_comment(archive->zip.get(), nullptr, 0);
    return comment ? comment : "";
}

std::vector<std::string> Bundle::PathsBelow(std::string_view folder) const {
    // The added slash keeps a folder from matching its namesakes: "Maps" finds "Maps/a" but not
    // "Maps2/a".
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    std::vector<std::string> paths;
    for (const auto& [path, entry] : entries) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

std::optional<std::string> Bundle::Read(const std::string& path) const {
    const auto found = entries.find(path);
    if (found == entries.end()) return std::nullopt;
    const auto [index, size] = found->second;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive->zip.get(), index, 0),
                                                                  zip_fclose);
    std::string bytes(size, '\0');
    if (!file || zip_fread(file.get(), bytes.data(), size) != static_cast<zip_int64_t>(size)) return std::nullopt;
    // The checksum is tested only by a read that meets the end.
    if (char beyond; zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

}  // namespace korvane
