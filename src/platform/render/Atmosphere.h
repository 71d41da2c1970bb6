#pragma once

#include "platform/core/Enum.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace korvane {

class Lamp;

enum class FogMode { Linear, Exponential };
KORVANE_ENUM(FogMode, Linear, Exponential);

/// Sun or moon, sky, ambient light and fog. Of several that are enabled, the last one enabled holds.
class Atmosphere : public Component {
public:
    Color sunColor{1, 0.93f, 0.8f, 1};
    float sunIntensity = 1.6f;
    float sunElevation = 42;  ///< degrees above the horizon
    float sunBearing = 140;   ///< the yaw at which one looks towards it
    bool shadows = true;

    Color ambientSky{0.6f, 0.68f, 0.8f, 1};       ///< on faces that look up
    Color ambientGround{0.42f, 0.39f, 0.34f, 1};  ///< on faces that look down
    float bakedLight = 1;                         ///< scales the baked lamps: 0 is a power cut
    float exposure = 1;

    Material sky;  ///< empty is a fair day's

    bool fog = true;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.75f, 0.82f, 0.86f, 1};
    float fogStart = 20;
    float fogEnd = 300;
    float fogDensity = 0.02f;  ///< a metre, when exponential
    float haze = 0.35f;        ///< how much the fog glows towards the sun

    float wind = 1;  ///< how far plants sway

    /// The one that holds, or null.
    static Atmosphere* Current();

    /// The unit vector towards the sun.
    Vec3 ToSun() const;
    /// How much of a lamp's light counts: an eye used to the sun hardly notices a fire's.
    float ShareOf(const Lamp& lamp) const;
    /// The distance at which fog hides everything; infinite without fog.
    float SightDistance() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace korvane
