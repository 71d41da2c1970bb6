/*
 * Holds the player back in two ways: a gate trigger that refuses while locked, and a blockade that
 * explains itself when bumped into.
 */
#include "mission/hazards/Barriers.h"

#include "mission/script/Script.h"
#include "platform/animation/Animator.h"
#include "platform/core/Strings.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Registration.h"
#include "state/SoundEffects.h"
#include "state/Tags.h"

namespace korvane {

KORVANE_COMPONENT(TriggerToOpenGate, FIELDS(unableToOopen, doorKnob, Green, Red, openSound),
                  OPERATIONS(SetDoorKnobOpen));
KORVANE_COMPONENT(BossBlockade, FIELDS(notificationShown));

void TriggerToOpenGate::ShowKnob(const Material& material) const {
    if (doorKnob) doorKnob->Get<Renderer>()->material = material;
}

void TriggerToOpenGate::SetDoorKnobOpen(bool isOpen) {
    unableToOopen = isOpen;
    ShowKnob(Green);
}

void TriggerToOpenGate::OnTriggerEnter(Collider& other) {
    // Accepts a tag that merely contains the player's tag, not just an exact match.
    if (!Contains(other.Object().Tag(), Tags::kPlayer)) return;
    if (unableToOopen) return Script::Notify("Door Is locked, Please find the key first", 1);

    Animator& gate = *Object().Parent()->Get<Animator>();
    // A disabled animator means the gate has not been opened yet, so the sound plays only then.
    // The test must come before the animator is enabled.
    if (!gate.IsEnabled()) PlayEffectAt(openSound, Position());
    gate.SetEnabled(true);
}

void BossBlockade::OnContactEnter(const Contact&) {
    constexpr float kQuietSeconds = 5;
    // Sets the flag and reads its old value in one step, so repeated contacts stay silent until
    // the reset five seconds later.
    if (std::exchange(notificationShown, true)) return;
    CallAfter(kQuietSeconds, "ResetNotification", &BossBlockade::ResetNotification);
    Script::Notify("Area locked. Clear the other location first.", 0);
}

}  // namespace korvane
