#pragma once

#include "platform/core/Log.h"
#include "platform/storage/PropertyList.h"

namespace korvane {

/// Runs `read`. An authoring error in the table ends it and is logged under `what`; the game goes on.
template <class Read>
void ReadOrLog(std::string_view what, Read read) {
    try {
        read();
    } catch (const plist::Error& error) {
        Log::Error("Bad data in {}: {}", what, error.what());
    }
}

}  // namespace korvane
