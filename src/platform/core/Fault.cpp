/*
 * Logs each reported fault and counts it in a `Global`, so the count starts again when the engine
 * resets.
 */
#include "platform/core/Fault.h"

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace korvane {
namespace {

Global<int> faults;

}  // namespace

void ReportFault(std::string_view description) {
    faults = SaturatingAdd(faults, 1);
    Log::Error("Fault in {}", description);
}

int FaultCount() { return faults; }

}  // namespace korvane
