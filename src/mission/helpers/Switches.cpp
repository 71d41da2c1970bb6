// Small components that switch or remove things, on a timer, a trigger or a call.

#include "mission/screen/GUIManagerInGame.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Registration.h"
#include "player/body/FPSPlayer.h"
#include "state/SoundEffects.h"

namespace korvane {

class DeActivate : public Component {
public:
    float time = 7;

private:
    void OnEnable() override {
        CallAfter(time, "Deactivate", [this] { Object().SetActive(false); });
    }
    void OnDisable() override { CancelAllCalls(); }
};

/// On a cut-scene camera: the controls and readouts step aside while it shows, and come back when it goes off, unless
/// the mission has ended or been paused meanwhile.
class HideGameUI : public Component {
    using State = GUIManagerInGame::GamePlayState;

    void OnEnable() override {
        const Ref<GUIManagerInGame> screen = GUIManagerInGame::Instance();
        hid = screen && screen->stateGame == State::GAME;
        if (hid) screen->DisableGameUI();
    }
    void OnDisable() override {
        const Ref<GUIManagerInGame> screen = GUIManagerInGame::Instance();
        if (std::exchange(hid, false) && screen && screen->stateGame == State::EMPTY) screen->EnableGameUI();
    }

    bool hid = false;
};

class DestroyAfterTime : public Component {
    void OnCreate() override { Object().DestroyAfter(2); }
};

class DestroyTimed : public Component {
public:
    float DestroyTime = 10;

private:
    void OnStart() override { Object().DestroyAfter(DestroyTime); }
};

/// Stands in for another object: switching this one on switches that one off, as rubble does for the wall it was.
class Supplants : public Component {
public:
    Ref<SceneObject> replaced;

private:
    void OnEnable() override {
        if (replaced) replaced->SetActive(false);
    }
};

class TurnOffMesh : public Component {
    void OnStart() override { Object().SetActive(false); }
};

class DialogueScript : public Component {
public:
    void HideMe() { Object().SetActive(false); }
};

class EnableEffect : public Component {
public:
    Ref<SceneObject> effectObj;

    void EnableEffectObj() {
        effectObj->SetActive(true);
        if (const auto screen = GUIManagerInGame::Instance()) screen->PopSound();
    }
};

class EdgeClimbTriggerActivate : public Component {
public:
    Ref<BoxCollider> triggerToActivate;

private:
    void OnTriggerEnter(Collider&) override { triggerToActivate->SetEnabled(true); }
};

/// Under a lift: kills the player, once.
class ElevatorCrushCollider : public Component {
public:
    Sound squishSnd;

private:
    void OnCreate() override {
        if (!Get<Collider>()) Object().Add<BoxCollider>([](BoxCollider& box) { box.isTrigger = true; });
    }

    void OnTriggerEnter(Collider& other) override {
        const Ref<FPSPlayer> player = other.Get<FPSPlayer>();
        if (!player || std::exchange(fxPlayed, true)) return;
        player->ApplyDamage(player->maximumHitPoints + 1, false);
        PlayEffectAt(squishSnd, player->Position(), 0.75f);
    }

    bool fxPlayed = false;
};

KORVANE_COMPONENT(DeActivate, FIELDS(time));
KORVANE_COMPONENT(HideGameUI);
KORVANE_COMPONENT(DestroyAfterTime);
KORVANE_COMPONENT(DestroyTimed, FIELDS(DestroyTime));
KORVANE_COMPONENT(Supplants, FIELDS(replaced));
KORVANE_COMPONENT(TurnOffMesh);
KORVANE_COMPONENT(DialogueScript, OPERATIONS(HideMe));
KORVANE_COMPONENT(EnableEffect, FIELDS(effectObj), OPERATIONS(EnableEffectObj));
KORVANE_COMPONENT(EdgeClimbTriggerActivate, FIELDS(triggerToActivate));
KORVANE_COMPONENT(ElevatorCrushCollider, FIELDS(squishSnd));

}  // namespace korvane
