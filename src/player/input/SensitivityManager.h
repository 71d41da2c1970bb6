#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class Slider;

/// The look sensitivity, and its slider on the settings screen.
class SensitivityManager : public Component {
public:
    static Ref<SensitivityManager> Instance() { return instance; }
    /// The scene's, or the stored one where the scene has no manager.
    static float Current();

    float sensitivity = 3.21f;
    Ref<Slider> senSlider;

    /// Shows the sensitivity on the slider.
    void UpdateSensitivity();
    /// Takes the slider's value, for this and every later mission.
    void saveSensitivity();

private:
    void OnCreate() override;
    void OnStart() override;

    static inline Ref<SensitivityManager> instance;
};

}  // namespace korvane
