/*
 * Keeps the preferences in memory and queues the slots that change. Set marks a slot so that it is
 * queued once, and Save hands the queue to the file. The queue is cleared only after a successful
 * write, so a failed one is retried with the same slots.
 */
#include "platform/storage/PreferenceStore.h"

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/storage/SaveFile.h"

namespace korvane {
namespace {

Global<PreferenceStore> store;

}  // namespace

PreferenceStore& PreferenceStore::Instance() { return *store; }

PreferenceStore::PreferenceStore() { ++generation; }

PreferenceStore::~PreferenceStore() { ++generation; }

void PreferenceStore::Open(const std::filesystem::path& path) {
    auto opened = std::make_unique<SaveFile>(path);
    // Assigned directly, not through Set, so that loaded values do not count as changes. The file
    // is adopted only once reading has succeeded.
    for (auto& [key, value] : opened->Read()) At(key).value = std::move(value);
    file = std::move(opened);
}

PreferenceStore::Slot& PreferenceStore::At(const std::string& key) {
    // An unordered_map keeps its elements in place when it grows, which the pointers in
    // `changedSlots` and in Pref rely on.
    const auto [position, isNew] = slots.try_emplace(key);
    if (isNew) position->second.key = key;
    return position->second;
}

void PreferenceStore::Set(Slot& slot, PreferenceValue value) {
    if (slot.value == value) return;
    slot.value = std::move(value);
    if (!slot.changed) changedSlots.push_back(&slot);
    slot.changed = true;
}

void PreferenceStore::DeleteAll() {
    // Slots are emptied, not erased: pointers to them stay valid, and the next save sees the
    // absent value and deletes the key.
    for (auto& [key, slot] : slots) Set(slot, {});
}

void PreferenceStore::Save() {
    if (!file || openBatches > 0 || changedSlots.empty()) return;
    SaveFile::Entries changes;
    for (const Slot* slot : changedSlots) changes.emplace(slot->key, slot->value);
    try {
        file->Write(changes);
    } catch (const SaveFileError& error) {
        Log::Error("The game could not be saved: {}", error.what());
        return;
    }
    for (Slot* slot : changedSlots) slot->changed = false;
    changedSlots.clear();
}

SaveBatch::SaveBatch() { ++store->openBatches; }

SaveBatch::~SaveBatch() {
    --store->openBatches;
    // Inside an outer batch this returns without writing, as the count is still above zero.
    store->Save();
}

}  // namespace korvane
