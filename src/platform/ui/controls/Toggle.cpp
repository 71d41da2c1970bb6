/*
 * A completed tap flips `isOn` and then notifies; the looks and the page follow in the late frame,
 * so code can set `isOn` silently.
 */
#include "platform/ui/controls/Toggle.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(Toggle, FIELDS(interactable, dims, sound, key, isOn, exclusive, onLook, offLook, page, onChanged));

const Action* Toggle::Binding() const { return &onChanged; }

void Toggle::OnRelease(bool completed) {
    if (!completed || (exclusive && isOn)) return;
    if (exclusive) {
        for (const auto& sibling : Object().Parent()->Children()) {
            // Clears this toggle too, which is already off. The others go off without running
            // their actions or signals.
            if (const auto other = sibling->Get<Toggle>(); other && other->exclusive) other->isOn = false;
        }
    }
    isOn = !isOn;
    Audio::Play(sound);
    onChanged.Run(isOn);
    changed.Raise(isOn);
}

void Toggle::OnLateFrame() {
    if (onLook) onLook->SetActive(isOn);
    if (offLook) offLook->SetActive(!isOn);
    if (page) page->SetActive(isOn);
}

}  // namespace korvane
