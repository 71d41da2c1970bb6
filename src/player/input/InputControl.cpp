/*
 * Gathers the keys, the fire button and the auto-fire lock into flags once per frame. Key releases
 * are handled before the frame can end early, while presses are read only when neither a failure
 * nor an offer blocks them.
 */
#include "player/input/InputControl.h"

#include "platform/input/Input.h"
#include "platform/scene/Registration.h"
#include "player/MissionLink.h"
#include "player/body/FPSPlayer.h"

namespace korvane {
namespace {

struct KeyBinding {
    Key key;
    void (InputControl::*press)();
    void (InputControl::*release)();
};

// Keys may share a pair of methods, as Q and 1 do; letting go of either then ends the switch.
constexpr KeyBinding kKeyBindings[] = {
    {Key::Q, &InputControl::SwitchDown, &InputControl::SwitchUp},
    {Key::Space, &InputControl::JumpDown, &InputControl::JumpUp},
    {Key::R, &InputControl::ReloadDown, &InputControl::ReloadUp},
    {Key::Digit1, &InputControl::SwitchDown, &InputControl::SwitchUp},
};

bool IsFireKeyHeld() { return Input::Held(Key::Return) || Input::Held(Key::KeypadEnter) || Input::Held(Key::F2); }

}  // namespace

KORVANE_COMPONENT(InputControl,
                  FIELDS(fireHold, fireButtonDown, zoomHold, jumpPress, reloadPress, grenadePress, nightPress,
                         sprintHold, mouseWheel, useHold),
                  OPERATIONS(FireDown, FireUp, ZoomDown, ZoomUp, JumpDown, JumpUp, ReloadDown, ReloadUp, SwitchDown,
                             SwitchUp, GrenadeThrow, GrenadeThrowDown, NightVisionYes, NightVisionNo));

void InputControl::OnStart() { player = Get<FPSPlayer>(); }

void InputControl::OnFrame() {
    // A release always counts, or a key let go behind the offer would stay down.
    for (const KeyBinding& binding : kKeyBindings) {
        if (Input::Released(binding.key)) (this->*binding.release)();
    }
    if (MissionLink::HasFailed() || MissionLink::IsOfferBlocking()) {
        // `fireButtonDown` is left alone, so a button still held fires again once the block ends.
        fireHold = false;
        return;
    }
    // Worked out anew each frame, so it drops by itself when its sources are all off or play
    // stops.
    fireHold = (player->autofireTargetLocked || fireButtonDown || IsFireKeyHeld()) && MissionLink::IsPlaying();
    ReadKeys();
}

void InputControl::ReadKeys() {
    for (const KeyBinding& binding : kKeyBindings) {
        if (Input::Pressed(binding.key)) (this->*binding.press)();
    }
    if (Input::Released(Key::H)) player->EquipArmor();
}

}  // namespace korvane
