#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/storage/PreferenceStore.h"

namespace korvane {

template <class T>
concept PreferenceType = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>;

/// A preference, declared once with its key and default: `inline const Pref<int> kArmorLevel{"ArmorLevel", 1};`
/// Writing changes memory only; `SavePreferences` or a `SaveBatch` takes it to the disk.
template <PreferenceType T>
class Pref {
public:
    explicit Pref(std::string key, T defaultValue = {}) : key(std::move(key)), defaultValue(std::move(defaultValue)) {}

    T Get() const { return GetOr(defaultValue); }

    /// An integer also reads as a float or as its digits; any other mismatch of types reads as absent.
    T GetOr(T fallback) const {
        const PreferenceValue& value = Slot().value;
        if (const T* held = std::get_if<T>(&value)) return *held;
        const int* number = std::get_if<int>(&value);
        if (!number) return fallback;
        if constexpr (std::same_as<T, std::string>) {
            return std::to_string(*number);
        } else {
            return static_cast<T>(*number);
        }
    }

    bool Exists() const { return !std::holds_alternative<std::monostate>(Slot().value); }
    void Set(T value) const { PreferenceStore::Instance().Set(Slot(), std::move(value)); }
    void Delete() const { PreferenceStore::Instance().Set(Slot(), {}); }

    /// Adds without overflowing, and answers the new value.
    int Add(int amount) const requires std::same_as<T, int> {
        Set(SaturatingAdd(Get(), amount));
        return Get();
    }

    const std::string& Key() const { return key; }

private:
    PreferenceStore::Slot& Slot() const {
        if (slotGeneration != PreferenceStore::Generation()) {
            slot = &PreferenceStore::Instance().At(key);
            slotGeneration = PreferenceStore::Generation();
        }
        return *slot;
    }

    std::string key;
    T defaultValue;
    mutable PreferenceStore::Slot* slot = nullptr;
    mutable std::uint64_t slotGeneration = 0;
};

/// Preferences whose keys are a prefix followed by names of enumeration values, numbers or texts:
/// `kWeaponLevel(AllGuns::Mp5)` is the preference "WeaponLevelMp5".
template <PreferenceType T, class... Parts>
class PrefFamily {
public:
    explicit PrefFamily(std::string prefix, T defaultValue = {})
        : prefix(std::move(prefix)), defaultValue(std::move(defaultValue)) {}

    Pref<T> operator()(const Parts&... parts) const { return Pref<T>((prefix + ... + KeyText(parts)), defaultValue); }

private:
    template <class Part>
    static std::string KeyText(const Part& part) {
        if constexpr (std::is_enum_v<Part>) {
            return std::string(NameOf(part));
        } else if constexpr (std::is_integral_v<Part>) {
            return std::to_string(part);
        } else {
            return std::string(part);
        }
    }

    std::string prefix;
    T defaultValue;
};

}  // namespace korvane
