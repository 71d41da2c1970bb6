#pragma once

#include <string_view>

#include "platform/core/Fault.h"
#include "platform/core/Math.h"

namespace korvane {

/// Whether all the numbers and vectors are finite; if not, that is counted as a fault of `asker`.
template <class... Values>
bool AcceptFinite(std::string_view asker, const Values&... values) {
    const bool finite = (IsFinite(Vec3(values)) && ...);
    if (!finite) ReportFault(fmt::format("{}: a value is not finite", asker));
    return finite;
}

}  // namespace korvane
