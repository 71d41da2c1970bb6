/*
 * Finds props by index in the controller's list and switches, animates or captions them, and reads
 * or sets a few flags of the game. Access to a prop goes through one lookup, which logs a missing
 * one and gives null, so callers test the result and carry on.
 */
#include "mission/GameController.h"
#include "mission/script/Script.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "state/GameState.h"
#include "state/Translate.h"

namespace korvane {
namespace {

// A missing prop does not end the loop; those after it are still switched.
void Switch(std::initializer_list<int> props, bool on) {
    for (const int index : props) {
        if (const auto prop = Script::Prop(index)) prop->SetActive(on);
    }
}

}  // namespace

AllMissions Script::Mission() { return GameState::GetInstance().currentMission; }

void Script::DeclareFinishable() { GameState::GetInstance().shouldFinishLevel = true; }

Ref<SceneObject> Script::Prop(int index) {
    const Ref<GameController> game = GameController::Instance();
    // An index out of range and an empty entry are treated alike, as is a missing controller.
    if (game && game->EnableWithWaveNumber.HasIndex(index) && game->EnableWithWaveNumber[index]) {
        return game->EnableWithWaveNumber[index];
    }
    Log::Warning("Missing Object Reference: EnableWithWaveNumber[{}]", index);
    return nullptr;
}

void Script::Show(std::initializer_list<int> props) { Switch(props, true); }

void Script::Hide(std::initializer_list<int> props) { Switch(props, false); }

void Script::Animate(int prop) {
    if (const auto animator = PropComponent<Animator>(prop)) animator->SetEnabled(true);
}

void Script::Caption(int prop, const std::string& text) {
    const Ref<SceneObject> sign = Prop(prop);
    // Inactive labels are searched too, so a sign can be written while it is still hidden and
    // shown afterwards.
    if (const auto label = sign ? sign->GetInChildren<Label>(Inactive::Include) : nullptr)
        label->text = Translate(text);
}

void Script::LetPlayerWalk(bool allowed) {
    if (const auto game = GameController::Instance()) game->disablePlayerMovement = !allowed;
}

}  // namespace korvane
