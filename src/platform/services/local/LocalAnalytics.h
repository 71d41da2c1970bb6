#pragma once

#include "platform/core/Json.h"
#include "platform/services/Analytics.h"

namespace korvane {

/// Adds each event to analytics.jsonl in the user's folder, as {"time", "event", "parameters"}.
class LocalAnalytics : public Analytics {
public:
    /// A file that outgrows this loses its older half.
    static constexpr size_t kLargestFile = 512 << 10;

    void Send(std::string_view event, const Parameters& parameters = {}) override;
    /// What the file holds, oldest first.
    static std::vector<Json> Events();
};

}  // namespace korvane
