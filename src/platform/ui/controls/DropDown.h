#pragma once

#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/Template.h"
#include "platform/ui/controls/Control.h"

namespace korvane {

class Label;

/// Shows one of its options, and a list of all of them when it is tapped.
class DropDown : public Control {
public:
    List<std::string> options;
    int value = 0;
    Ref<Label> caption;
    /// A canvas with a button that closes it, and below that a scroll view for the items.
    Template list;
    /// A toggle with a label.
    Template item;
    /// Runs when `SetValue` or the player picks another option.
    Action onChanged;

    Signal<int> changed;

    void SetValue(int index);
    /// Empty if `value` is no option.
    std::string SelectedOption() const;

    const Action* Binding() const override;

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void OnRelease(bool completed) override;
    void Open();
    void Close();

    Ref<SceneObject> openList;
};

}  // namespace korvane
