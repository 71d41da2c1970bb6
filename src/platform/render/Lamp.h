#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// A light that shines all round, or in a cone along its object's forward axis. It casts no shadow.
class Lamp : public Component {
public:
    Color color{1, 0.85f, 0.65f, 1};
    float intensity = 1;  ///< 1 lights what is close as brightly as daylight
    float range = 10;
    float spotAngle = 0;  ///< the cone's full angle; 0 shines all round
    /// Its light is already in the place's vertices, so it shines only on what is not part of the place.
    bool baked = false;
    float flicker = 0;   ///< the share of its light that wavers, as a fire's does
    float fadeTime = 0;  ///< when set, it dies down within this many seconds of being enabled
    float halo = 0;      ///< the radius of a glow around it, in metres

    /// `intensity` after flicker and fading.
    float Brightness() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float enabledAt = 0;
};

}  // namespace korvane
