/*
 * Takes the baked light, the exposure and the tunnel's meshes through a power cut and the view
 * through goggles. The flicker loops until StopFlicker or CutPower ends it; CutPower leaves the
 * scene dark, and SeeThroughGoggles restores the exposure but not the lamps.
 */
#include "player/weapons/TunnelLights.h"

#include "platform/core/Random.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Registration.h"

namespace korvane {
namespace {

void SetLamps(float share) {
    if (Atmosphere* atmosphere = Atmosphere::Current()) atmosphere->bakedLight = share;
}

void Dress(const Ref<Renderer>& mesh, const Material& material) {
    if (mesh) mesh->material = material;
}

}  // namespace

KORVANE_COMPONENT(TunnelLights,
                  FIELDS(darkExposure, isTunnel, tunnelGroundMesh, tunnelWoodMesh, tunnelLightsMesh, tunnelGround,
                         tunnelWood, tunnelGroundN, tunnelWoodN, tunnelGroundDark, tunnelWoodsDark, tunnelLightsDark));

void TunnelLights::StartFlicker() { flicker = Start(Flicker()); }

Routine TunnelLights::Flicker() {
    // Never ends by itself. It begins with a dim spell and alternates with full light.
    for (bool lit = false;; lit = !lit) {
        SetLamps(lit ? 1 : Random::Decoration().Range(0.f, 0.4f));
        co_await Seconds(Random::Decoration().Range(0.08f, 0.25f));
    }
}

void TunnelLights::StopFlicker() {
    // After CutPower no flicker runs, so goggles put on later do not bring the lamps back.
    if (!flicker.IsRunning()) return;
    flicker.Stop();
    SetLamps(1);
}

void TunnelLights::CutPower() {
    flicker.Stop();
    SetLamps(0);
    SetDimmed(true);
    Dress(tunnelGroundMesh, tunnelGroundDark);
    Dress(tunnelWoodMesh, tunnelWoodsDark);
    Dress(tunnelLightsMesh, tunnelLightsDark);
}

void TunnelLights::SeeThroughGoggles(bool on) {
    if (on) SetDimmed(false);
    if (!isTunnel) return;
    Dress(tunnelGroundMesh, on ? tunnelGroundN : tunnelGround);
    Dress(tunnelWoodMesh, on ? tunnelWoodN : tunnelWood);
}

void TunnelLights::SetDimmed(bool on) {
    Atmosphere* atmosphere = Atmosphere::Current();
    // The exposure is scaled in place, so a repeated call must change nothing: 0.3 applied twice
    // would leave 0.09.
    if (!atmosphere || std::exchange(dimmed, on) == on) return;
    atmosphere->exposure *= on ? darkExposure : 1 / darkExposure;
}

}  // namespace korvane
