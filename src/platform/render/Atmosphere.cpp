/*
 * Keeps the enabled atmospheres in a list shared through RenderWorld, newest at the back, so that
 * disabling one hands over to the one enabled before it, and works out sun direction, lamp
 * strength and sight from their fields.
 */
#include "platform/render/Atmosphere.h"

#include "platform/render/Lamp.h"
#include "platform/render/frame/RenderWorld.h"
#include "platform/scene/Registration.h"

namespace korvane {
namespace {

/// Density x distance at which exponential fog lets through less than the screen can show.
constexpr float kOpaqueFog = 4.5f;
constexpr float kLampsByDay = 0.25f;
constexpr float kBrightestMoon = 0.6f;

}  // namespace

KORVANE_COMPONENT(Atmosphere,
                  FIELDS(sunColor, sunIntensity, sunElevation, sunBearing, shadows, ambientSky, ambientGround,
                         bakedLight, exposure, sky, fog, fogMode, fogColor, fogStart, fogEnd, fogDensity, haze, wind));

Atmosphere* Atmosphere::Current() {
    const auto& all = RenderWorld::Get().atmospheres;
    return all.empty() ? nullptr : all.back();
}

Vec3 Atmosphere::ToSun() const { return Euler(-sunElevation, sunBearing, 0) * kForward; }

float Atmosphere::ShareOf(const Lamp& lamp) const {
    // Unbaked lamps count fully at sun intensity 0.6, by 0.625 at 1.1 and by a quarter at 1.6.
    return lamp.baked ? bakedLight : Lerp(1, kLampsByDay, sunIntensity - kBrightestMoon);
}

float Atmosphere::SightDistance() const {
    if (!fog) return kInfinity;
    if (fogMode == FogMode::Linear) return fogEnd;
    // A density of 0.02 gives 225 metres; zero would never hide anything.
    return fogDensity > 0 ? kOpaqueFog / fogDensity : kInfinity;
}

void Atmosphere::OnEnable() { RenderWorld::Get().atmospheres.push_back(this); }

void Atmosphere::OnDisable() { std::erase(RenderWorld::Get().atmospheres, this); }

}  // namespace korvane
