#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace korvane {

class Renderer;

/// The scene's lamps in a power cut, and how a tunnel's surfaces look then and through the goggles. The meshes and
/// their materials are optional.
class TunnelLights : public Component {
public:
    float darkAmbient = 0.12f;  ///< the share of the ambient light that the cut leaves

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
    void ScaleAmbient(float factor);

    bool dimmed = false;
};

}  // namespace korvane
