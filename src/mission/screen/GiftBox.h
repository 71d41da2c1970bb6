#pragma once

#include "platform/scene/Component.h"
#include "player/pickups/Pickup.h"

namespace korvane {

class Label;

/// A box that holds a grenade, some medals or a vest.
class GiftBox : public Component {
public:
    Ref<SceneObject> completeFade;  ///< the whole panel
    List<Ref<SceneObject>> prizes;  ///< in that order
    Ref<Label> amount;
    int boxNumber = 0;  ///< the prize, from 1

    void Open();
    /// Does nothing until the prize has been on show for a moment.
    void Close();

private:
    Routine GiftBoxAward();

    bool shouldVanishGift = false;
};

/// Where a gift box lies in the world: walking into it opens the box on the screen.
class GiftCrate : public Pickup {
private:
    void OnPlayerEnter(FPSPlayer& player) override;
};

}  // namespace korvane
