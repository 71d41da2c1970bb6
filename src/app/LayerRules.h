#pragma once

namespace korvane {

/// Sets the layers that pass through each other from the start. The player adds more of its own.
void SetDefaultLayerRules();

}  // namespace korvane
