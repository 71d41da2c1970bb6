#pragma once

#include "platform/core/Signal.h"
#include "platform/ui/controls/Control.h"

namespace korvane {

/// A switch, a check box or a tab.
class Toggle : public Control {
public:
    bool isOn = false;
    /// A tab: switching it on switches off the toggles beside it, and a tap never switches it off.
    bool exclusive = false;
    /// Shown while it is on, and while it is off.
    Ref<SceneObject> onLook;
    Ref<SceneObject> offLook;
    /// A tab's page, shown while it is on.
    Ref<SceneObject> page;
    /// Runs when the player changes it.
    Action onChanged;

    Signal<bool> changed;

    const Action* Binding() const override;

private:
    void OnLateFrame() override;
    void OnRelease(bool completed) override;
};

}  // namespace korvane
