#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace korvane {

/// Takes named events; nobody hears what becomes of them.
class Analytics {
public:
    using Value = std::variant<std::string, int>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    static Analytics& Instance();
    virtual ~Analytics() = default;

    virtual void Send(std::string_view event, const Parameters& parameters = {}) = 0;
};

}  // namespace korvane
