#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/storage/PreferenceValue.h"

struct sqlite3;

namespace korvane {

class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The preferences on disk: one SQLite database.
class SaveFile {
public:
    using Entries = std::map<std::string, PreferenceValue>;

    explicit SaveFile(std::filesystem::path path) : path(std::move(path)) {}

    /// Everything saved. A damaged file is moved aside under a new name, which is logged, and reads as empty.
    /// Throws `SaveFileError` when a file exists that may be sound but cannot be read.
    Entries Read();

    /// Stores all the changes or none, whenever the process dies. An absent value deletes its key.
    /// Throws `SaveFileError`.
    void Write(const Entries& changes);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Connect();
    Entries ReadEntries();
    void WriteEntries(const Entries& changes);
    std::filesystem::path MoveAside();

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Closer> database;
};

}  // namespace korvane
