/*
 * Shows one message at a time on a strip, with a sound, and hides it after notifyTimer seconds.
 * Picked translates its text first, while Post takes it ready to show.
 */
#include "mission/objectives/PowerUpNotifier.h"

#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Label.h"
#include "state/SoundEffects.h"
#include "state/Translate.h"

namespace korvane {

KORVANE_COMPONENT(PowerUpNotifier, FIELDS(notifyTimer, strip, label, sound, isPicked), OPERATIONS(Picked, ok));

Ref<PowerUpNotifier> PowerUpNotifier::Tagged(std::string_view tag) {
    const Ref<SceneObject> toast = FindWithTag(tag);
    return toast ? toast->Get<PowerUpNotifier>() : nullptr;
}

void PowerUpNotifier::Picked(const std::string& notifyText) { Post(Translate(notifyText)); }

void PowerUpNotifier::Post(const std::string& text) {
    constexpr float kBlinkSeconds = 0.4f;
    // A message already on show is hidden for 0.4 seconds first, so that the new one is seen to
    // replace it.
    if (!isPicked) return ok(text);
    Hide();
    CallAfter(kBlinkSeconds, [this, text] { ok(text); });
}

void PowerUpNotifier::ok(const std::string& notifyText) {
    isPicked = true;
    label->text = notifyText;
    strip->SetActive(true);
    PlayEffect(sound);
    // The earlier message's timer would otherwise cut this one short. With a timer of 3, a second
    // post at 2 seconds appears at 2.4 and stays until 5.4, not 3.
    CancelCalls("Hide");
    CallAfter(notifyTimer, "Hide", &PowerUpNotifier::Hide);
}

void PowerUpNotifier::Hide() {
    isPicked = false;
    strip->SetActive(false);
}

}  // namespace korvane
