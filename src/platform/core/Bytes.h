#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Fault.h"

namespace korvane {

template <class T>
concept PlainData = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !std::is_array_v<T> &&
                    !std::is_same_v<T, std::string_view>;

/// Writes a baked file: plain data as it lies in memory, strings and vectors after their count.
class ByteWriter {
public:
    template <PlainData T>
    void Write(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void Write(std::string_view text) {
        Write(static_cast<uint32_t>(text.size()));
        bytes.append(text);
    }

    template <class T>
    void Write(const std::vector<T>& items) {
        Write(static_cast<uint32_t>(items.size()));
        for (const T& item : items) Write(item);
    }

    void WriteBytes(std::string_view raw) { bytes.append(raw); }

    std::string bytes;
};

/// Reads what a `ByteWriter` wrote. Throws a `Fault` rather than read past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    template <PlainData T>
    void Read(T& value) {
        std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value);
    }

    void Read(std::string& text) { text = Take(Read<uint32_t>()); }

    template <class T>
    void Read(std::vector<T>& items) {
        const size_t count = ReadCount();
        if constexpr (PlainData<T>) {
            const std::string_view block = Take(count * sizeof(T));
            items.resize(count);
            if (count > 0) std::memcpy(static_cast<void*>(items.data()), block.data(), block.size());
        } else {
            items.clear();
            while (items.size() < count) Read(items.emplace_back());
        }
    }

    template <class T>
    T Read() {
        T value{};
        Read(value);
        return value;
    }

    /// A 32-bit count of things that take at least a byte each.
    size_t ReadCount() {
        const size_t count = Read<uint32_t>();
        Require(count);
        return count;
    }

    /// The next `size` bytes as they lie.
    std::string_view ReadBytes(size_t size) { return Take(size); }

    bool AtEnd() const { return rest.empty(); }

private:
    void Require(size_t size) const {
        if (size > rest.size()) throw Fault("the file is cut short");
    }

    std::string_view Take(size_t size) {
        Require(size);
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    std::string_view rest;
};

}  // namespace korvane
