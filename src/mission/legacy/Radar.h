#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace korvane {

/// The older enemy markers, drawn by the map's camera. It stands for the player, and marks only the bodies that are
/// there when the scene starts.
class Radar : public Component {
public:
    Template marker;
    float switchDistance = 30;  ///< beyond it a body shows at the edge

    void RemoveAllMarkers();

private:
    struct Pair {
        Ref<SceneObject> radarObject;
        Ref<SceneObject> borderObject;
    };

    void OnCreate() override;
    void OnFrame() override;
    void callFunction();

    List<Pair> pairs;
    bool startradar = false;
};

}  // namespace korvane
