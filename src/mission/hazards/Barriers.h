#pragma once

#include "platform/audio/Sound.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace korvane {

/// Opens its parent, by setting its animator going, when the player comes and it is not locked.
class TriggerToOpenGate : public Component {
public:
    bool unableToOopen = false;
    Ref<SceneObject> doorKnob;
    Material Green;
    Material Red;
    Sound openSound;

    /// Turns the knob green. The gate is unlocked by passing false.
    void SetDoorKnobOpen(bool isOpen);

private:
    void OnStart() override { ShowKnob(unableToOopen ? Red : Green); }
    void OnTriggerEnter(Collider& other) override;
    void ShowKnob(const Material& material) const;
};

/// Tells whoever walks into it to clear another place first.
class BossBlockade : public Component {
public:
    bool notificationShown = false;

    void ResetNotification() { notificationShown = false; }

private:
    void OnContactEnter(const Contact& contact) override;
};

}  // namespace korvane
