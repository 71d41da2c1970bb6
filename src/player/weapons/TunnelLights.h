#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace korvane {

class Renderer;

/// The scene's lamps in a power cut, and how a tunnel's surfaces look then and through the goggles. The meshes and
/// their materials are optional.
class TunnelLights : public Component {
public:
    float darkExposure = 0.3f;  ///< how much of what is left the bare eye sees after the cut

    bool isTunnel = false;
    Ref<Renderer> tunnelGroundMesh;
    Ref<Renderer> tunnelWoodMesh;
    Ref<Renderer> tunnelLightsMesh;
    Material tunnelGround;
    Material tunnelWood;
    Material tunnelGroundN;
    Material tunnelWoodN;
    Material tunnelGroundDark;
    Material tunnelWoodsDark;
    Material tunnelLightsDark;

    void StartFlicker();
    void StopFlicker();
    void CutPower();
    void SeeThroughGoggles(bool on);

private:
    Routine Flicker();
    void SetDimmed(bool on);

    RunningRoutine flicker;
    bool dimmed = false;
};

}  // namespace korvane
