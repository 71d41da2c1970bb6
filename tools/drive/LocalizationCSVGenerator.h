#pragma once

#include "platform/core/Files.h"

namespace korvane::drive {

/// Writes a localisation table of the open scene's labels, hidden ones too: a row for each label that has a term.
struct LocalizationCSVGenerator {
    int NoOfLanguages = 11;

    /// Replaces the table below `dataFolder`, and answers its path.
    Path Write(const Path& dataFolder) const;
};

}  // namespace korvane::drive
