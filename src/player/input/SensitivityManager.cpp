/*
 * Keeps one sensitivity in step between the running scene, the slider and the stored preferences:
 * loaded and shown at the start, taken from the slider and stored on saving.
 */
#include "player/input/SensitivityManager.h"

#include "platform/scene/Registration.h"
#include "platform/ui/controls/Slider.h"
#include "state/Prefs.h"

namespace korvane {

KORVANE_COMPONENT(SensitivityManager, FIELDS(sensitivity, senSlider), OPERATIONS(UpdateSensitivity, saveSensitivity));

float SensitivityManager::Current() { return instance ? instance->sensitivity : kSensitivity.Get(); }

void SensitivityManager::OnCreate() { instance = this; }

void SensitivityManager::OnStart() {
    // The field's own value serves where nothing has been stored.
    sensitivity = kSensitivity.GetOr(sensitivity);
    UpdateSensitivity();
}

void SensitivityManager::UpdateSensitivity() { senSlider->SetValue(sensitivity); }

void SensitivityManager::saveSensitivity() {
    sensitivity = senSlider->value;
    kSensitivity.Set(sensitivity);
    SavePreferences();
}

}  // namespace korvane
