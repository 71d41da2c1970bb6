#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class Animator;

/// A ring of markers that light up towards a danger.
class EdgeIndicators : public Component {
public:
    /// Clockwise; the first begins straight ahead.
    List<Ref<SceneObject>> fireIndicators;
    float onTime = 0;

    /// Degrees from where the player faces, negative to the left.
    void EnableIndicator(float angle);
    /// The same for a point in the world.
    void PointAt(Vec3 danger);
    bool IsAnyLit() const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    List<float> indicatorTimer;
};

/// Shows where shots come from, and reddens the screen's edge meanwhile.
class CanvasBloodEffects : public EdgeIndicators {
public:
    /// Null until the controls have been shown.
    static Ref<CanvasBloodEffects> Instance() { return instance; }

    Ref<Animator> healthBloodAnimator;
    Ref<Animator> knifeKillAnimator;

    CanvasBloodEffects() { onTime = 2; }

    void PlayKnfieKillAnimation();

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline Ref<CanvasBloodEffects> instance;
};

/// Shows where a live grenade lies.
class CanvasGrenadeEffects : public EdgeIndicators {
public:
    /// Null until the controls have been shown.
    static Ref<CanvasGrenadeEffects> Instance() { return instance; }

    CanvasGrenadeEffects() { onTime = 0.1f; }

private:
    void OnCreate() override;

    static inline Ref<CanvasGrenadeEffects> instance;
};

}  // namespace korvane
