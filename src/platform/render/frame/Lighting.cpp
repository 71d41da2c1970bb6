/*
 * Works out the light for one view: the constructor packs sun, ambient light, fog and goggles into
 * the uniforms and picks the lamps that can reach the view. LampsOn then narrows these to a few
 * for each draw, while ShadeAt and FogAt work out light and fog on the processor from the same
 * values. Lamp sets are bits by position in `lamps`, so the list must not be reordered once sets
 * have been handed out.
 */
#include "platform/render/frame/Lighting.h"

#include "platform/core/Time.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Lamp.h"
#include "platform/render/MeshData.h"

namespace korvane {
namespace {

constexpr size_t kLampsPerView = 32;
constexpr float kSkyInFog = 0.7f;
constexpr float kConeSoftness = 0.35f;  // the share of a cone's angle over which it fades
// Goggles amplify what light there is until the view's even light reaches a working level, as a tube's own
// brightness control does, so that the moon still models the ground; their infrared lamp then lights what is near
// and what faces the wearer, and fades with distance.
constexpr float kGoggleLevel = 0.4f;  // of the even light's brightness, after the gain
constexpr float kGreatestGain = 14;
constexpr float kIlluminatorRange = 32;
constexpr float kIlluminatorLevel = 0.6f;  // after the gain
constexpr float kFigureLift = 0.5f;        // people stand out brighter than what is round them, after the gain
constexpr Vec3 kAmplifiedFog{0.16f};
constexpr Vec3 kBrightness{0.3f, 0.56f, 0.14f};

// Squaring approximates the step from display colour to linear light: 0.5 becomes 0.25. ShadeAt
// goes back with a square root.
Vec3 Linear(Color color) { return color.ToVec3() * color.ToVec3(); }

LampLight LightOf(const Lamp& lamp) {
    LampLight light{lamp.Position(), lamp.range, Linear(lamp.color) * lamp.Brightness(), kZero, 1, lamp.baked};
    if (lamp.spotAngle > 0) {
        // Scales the cosine so that it gives 0 at the outer edge and 1 at the inner one. For a
        // spot of 60 degrees these lie at 30 and 19.5 degrees, with cosines 0.866 and 0.943. A
        // lamp without a spot angle keeps a zero axis and an offset of 1, which lets everything
        // through.
        const float outer = std::cos(Radians(lamp.spotAngle / 2));
        const float inner = std::cos(Radians(lamp.spotAngle / 2 * (1 - kConeSoftness)));
        light.coneAxis = -lamp.Forward() / (inner - outer);
        light.coneOffset = -outer / (inner - outer);
    }
    return light;
}

}  // namespace

Lighting::Lighting(const View& view, const Atmosphere& air, const std::vector<Lamp*>& candidates, bool nightVision)
    : atmosphere(air), sky(air.sky ? air.sky->sky : SkyLook{}), eye(view.eye) {
    const bool foggy = air.fog && !view.IsOrthographic();
    const bool linear = air.fogMode == FogMode::Linear;
    const Vec3 sun = Linear(air.sunColor) * air.sunIntensity;
    const Vec3 above = Linear(air.ambientSky);
    const Vec3 below = Linear(air.ambientGround);
    const Vec3 horizon = (air.fog ? air.fogColor : sky.horizon).ToVec3() + (nightVision ? kAmplifiedFog : kZero);
    const float seen = Dot((above + below) * 0.5f + sun * 0.35f, kBrightness) * air.exposure;
    // A view with a brightness of 0.1 gets a gain of 4; one of 0.01 would need 40 and stops at 14.
    // The lower bound of 1 means that goggles do not darken a bright view.
    const float gain = nightVision ? std::clamp(kGoggleLevel / std::max(seen, 0.001f), 1.f, kGreatestGain) : 1;
    const float exposure = air.exposure * gain;
    // The order is a contract with the shader, and FogColor and FogAt also read entries 5 and 6 by
    // number. Levels meant to hold after the gain are divided by the exposure, to cancel it.
    uniforms = {
        Vec4(view.eye, Time::Now()),
        Vec4(air.ToSun(), air.wind),
        Vec4(sun, air.bakedLight),
        Vec4(above, exposure),
        Vec4(below, nightVision ? kFigureLift / exposure : 0),
        Vec4(horizon, nightVision ? kIlluminatorLevel / exposure : 0),
        Vec4(air.fogStart, foggy && linear ? 1 / std::max(air.fogEnd - air.fogStart, 0.01f) : 0,
             foggy && !linear ? air.fogDensity : 0, nightVision ? 1 / (kIlluminatorRange * kIlluminatorRange) : 0),
        Vec4(glm::max(air.sunColor.ToVec3() - horizon * 0.85f, 0.f) * air.haze * std::min(air.sunIntensity, 1.5f), 0),
        Vec4(sky.zenith.ToVec3(), view.showsSky ? kSkyInFog : 0),
    };
    evenLight = ((above + below) * 0.5f + sun * 0.35f) * exposure;
    ChooseLamps(view, candidates);
}

void Lighting::ChooseLamps(const View& view, const std::vector<Lamp*>& candidates) {
    for (const Lamp* lamp : candidates) {
        const float share = atmosphere.ShareOf(*lamp);
        if (lamp->range <= 0 || lamp->Brightness() * share <= 0) continue;
        if (!view.Sees(Sphere{lamp->Position(), lamp->range})) continue;
        lamps.push_back(LightOf(*lamp));
        lamps.back().light *= share;
    }
    // Sorted by the distance to the edge of a lamp's reach: one 30 away with range 25 scores 5 and
    // comes before one 10 away with range 2, which scores 8.
    std::ranges::stable_sort(lamps, {},
                             [&](const LampLight& lamp) { return Distance(lamp.position, eye) - lamp.range; });
    // At most 32, as a LampSet has one bit for each.
    lamps.resize(std::min(lamps.size(), kLampsPerView));
}

void Lighting::AddDarkLamp() {
    constexpr float kEverywhere = 1000;
    // A full list already has lamps in it and needs no extra one. Having no light, this one scores
    // 0 in LampsOn and yields to lamps that light something.
    if (lamps.size() < kLampsPerView) lamps.push_back({eye, kEverywhere, kZero, kZero, 1, false});
}

Lighting::LampSet Lighting::LampsOn(const Bounds& box, bool place) const {
    std::array<std::pair<float, int>, kLampsPerView> reaching;
    size_t count = 0;
    for (int i = 0; i < std::ssize(lamps); ++i) {
        const LampLight& lamp = lamps[i];
        if (place && lamp.baked) continue;
        const float falloff =
            LampFalloff(Distance(glm::clamp(lamp.position, box.min, box.max), lamp.position), lamp.range);
        if (falloff > 0)
            reaching[count++] = {-falloff * lamp.light.g / (1 + Distance(lamp.position, eye) / lamp.range), i};
    }
    if (count > kLampsPerDraw)
        std::nth_element(reaching.begin(), reaching.begin() + kLampsPerDraw, reaching.begin() + count);
    LampSet set = 0;
    for (size_t i = 0; i < std::min<size_t>(count, kLampsPerDraw); ++i) set |= 1u << reaching[i].second;
    return set;
}

Vec3 Lighting::ShadeAt(Vec3 point) const {
    Vec3 light = evenLight;
    for (const LampLight& lamp : lamps) {
        // A mark or puff has no normal here, so the angle to a surface plays no part, and a lamp's
        // light counts half.
        const float cone = Clamp01(Dot(Normalized(lamp.position - point), lamp.coneAxis) + lamp.coneOffset);
        light += lamp.light * LampFalloff(Distance(lamp.position, point), lamp.range) * cone * 0.5f;
    }
    return glm::min(glm::sqrt(light), 1.15f);
}

float Lighting::FogAt(float distance) const {
    const Vec4& fog = uniforms[6];
    // Combines what both kinds of fog let through. Linear fog from 10 to 110 gives 0.5 at 60; with
    // no fog both factors are 1 and the result is 0.
    return 1 - (1 - Clamp01((distance - fog.x) * fog.y)) * std::exp(-distance * fog.z);
}

}  // namespace korvane
