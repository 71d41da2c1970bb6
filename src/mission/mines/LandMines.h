#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// A mine that goes off when it is shot, or stepped on anywhere but in the getaway's minefield.
class MineScript : public Component {
public:
    bool activated = true;

    void ForceExplode();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Counts the mines below it in the two missions that have any, and hides them in the others.
class LandMineManager : public Component {
public:
    static Ref<LandMineManager> Instance() { return instance; }

    int totalMines = 0;  ///< still armed

    void DecrementMine();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    static inline Ref<LandMineManager> instance;
};

}  // namespace korvane
