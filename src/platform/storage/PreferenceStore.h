#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/storage/PreferenceValue.h"

namespace korvane {

class SaveFile;

/// Every preference, in memory, and which of them changed since the last save. Game code goes through `Pref<T>`.
/// Until `Open` is called nothing reaches a disk, which is what most tests want.
class PreferenceStore {
public:
    /// One key's place. It stays at its address for as long as the store lives.
    struct Slot {
        std::string key;
        PreferenceValue value;
        bool changed = false;
    };

    static PreferenceStore& Instance();

    /// Differs whenever a store was made or ended, so that a remembered `Slot` can be known to be stale.
    static std::uint64_t Generation() { return generation; }

    PreferenceStore();
    ~PreferenceStore();

    /// Reads the save at `path` and sends later saves there. Throws `SaveFileError` when it cannot be read.
    void Open(const std::filesystem::path& path);

    Slot& At(const std::string& key);
    void Set(Slot& slot, PreferenceValue value);
    void DeleteAll();

    /// Commits all that changed, atomically. A failure is logged, and the next save tries again.
    void Save();

private:
    friend class SaveBatch;

    static inline std::uint64_t generation = 1;

    std::unordered_map<std::string, Slot> slots;
    std::vector<Slot*> changedSlots;
    std::unique_ptr<SaveFile> file;
    int openBatches = 0;
};

inline void SavePreferences() { PreferenceStore::Instance().Save(); }

/// Makes everything written during its life reach the disk together: saves asked for meanwhile wait, and one save
/// runs when the outermost batch ends. Never keep one across a routine's wait.
class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
};

}  // namespace korvane
