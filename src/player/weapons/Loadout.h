#pragma once

#include "state/Identifiers.h"

namespace korvane {

/// What the player holds as a mission starts.
struct Loadout {
    enum class Drawn { Primary, Knife, Hands, TertiaryGun, JeepGun };
    enum Trait { kNoSwitching = 1, kShowsKnife = 2, kGogglesOn = 4 };

    Drawn drawn = Drawn::Primary;
    int traits = 0;

    bool Has(Trait trait) const { return (traits & trait) != 0; }
};

Loadout LoadoutOf(AllMissions mission);

}  // namespace korvane
