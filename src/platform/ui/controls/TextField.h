#pragma once

#include "platform/core/Signal.h"
#include "platform/ui/controls/Control.h"

namespace korvane {

class Frame;
class Label;

/// One line of text that the player types, through the system's input method.
class TextField : public Control {
public:
    std::string text;
    /// In characters.
    int maxLength = 40;
    /// The characters that it takes; empty for all.
    std::string accepts;
    Ref<Label> label;
    /// Shown while it is empty.
    Ref<SceneObject> placeholder;
    /// A child of the label.
    Ref<Frame> caret;
    Action onChanged;
    /// Runs when typing ends: on Return or Escape, or when something else is touched.
    Action onEndEdit;

    Signal<const std::string&> changed;

    /// The one that takes the keyboard, or null.
    static TextField* Edited();

    void BeginEdit();
    void EndEdit();
    bool IsEditing() const { return Edited() == this; }

    const Action* Binding() const override;
    void Join(WidgetParts& parts) override;

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnRelease(bool completed) override;
    void StopEditing();
    void Take(std::u32string_view typed);
    void PlaceCaret();
};

}  // namespace korvane
