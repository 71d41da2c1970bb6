/*
 * Works out how bright a lamp is at this moment and keeps the render world's list of lamps to the
 * enabled ones.
 */
#include "platform/render/Lamp.h"

#include "platform/core/Time.h"
#include "platform/render/frame/RenderWorld.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(Lamp, FIELDS(color, intensity, range, spotAngle, baked, flicker, fadeTime, halo));

float Lamp::Brightness() const {
    // Squared below, so half way through the fade a quarter of the light is left.
    const float left = fadeTime > 0 ? Clamp01(1 - (Time::Now() - enabledAt) / fadeTime) : 1;
    if (flicker <= 0) return intensity * left * left;
    const float phase = Time::Now() + Object().Serial() % 97;
    // The sines sum to between -3 and 3, so this stays within 0 to 1: a flicker of 0.3 leaves 70
    // to 100 % of the light.
    const float waver = (std::sin(phase * 11) + std::sin(phase * 17.3f) + std::sin(phase * 29.1f)) / 6 + 0.5f;
    return intensity * left * left * (1 - flicker * waver);
}

void Lamp::OnEnable() {
    enabledAt = Time::Now();
    RenderWorld::Get().lamps.push_back(this);
}

void Lamp::OnDisable() { std::erase(RenderWorld::Get().lamps, this); }

}  // namespace korvane
