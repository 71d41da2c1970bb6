#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// Passes its two counts on to the older screen whenever they change.
class AmmoText : public Component {
public:
    int ammoGui = 0;   ///< the magazine
    int ammoGui2 = 0;  ///< the reserve

private:
    void OnEnable() override { shown = false; }
    void OnFrame() override;

    bool shown = false;
    int oldAmmo = 0;
    int oldAmmo2 = 0;
};

}  // namespace korvane
